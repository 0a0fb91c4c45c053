#include "platform/ui/LookupComboBox.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <utility>

namespace platform::ui {

using platform::db::Query;
using platform::db::Variant;

LookupComboBox::LookupComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_loading || index < 0 || index >= m_keys.size())
            return;
        m_keyValue = m_keys[index];
        guarded([this] { emit keyValueChanged(); });
    });
}

void LookupComboBox::setListSource(Query *query, const QString &keyField, const QString &listField)
{
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    m_keyField = keyField;
    m_listField = listField;
    if (query) {
        // A misnamed key or list field is reported, not thrown into the query's open().
        const auto reloadGuarded = [this] { guarded([this] { reload(); }); };
        connect(query, &Query::opened, this, reloadGuarded);
        connect(query, &Query::closed, this, reloadGuarded);
    }
    reload();
}

void LookupComboBox::setKeyValue(const Variant &key)
{
    m_keyValue = key;
    showKey();
}

// Keys compare as the module compares them: by their text (a code 0 typed as an integer finds
// the NUMBER column's 0).
int LookupComboBox::rowOfKey() const
{
    if (m_keyValue.isNull())
        return -1;
    const QString key = m_keyValue.toString();
    for (int row = 0; row < m_keys.size(); ++row) {
        if (m_keys[row].toString() == key)
            return row;
    }
    return -1;
}

void LookupComboBox::showKey()
{
    const bool wasLoading = std::exchange(m_loading, true);
    setCurrentIndex(rowOfKey());
    m_loading = wasLoading;
}

// A lookup list holds the whole list: it must find any key it is given.
void LookupComboBox::reload()
{
    const bool wasLoading = std::exchange(m_loading, true);
    clear();
    m_keys.clear();
    if (m_query && m_query->isActive()) {
        const int keyColumn = m_query->fieldByName(m_keyField).index();
        const int listColumn = m_query->fieldByName(m_listField).index();
        m_query->recordCount();
        for (int row = 0; row < m_query->fetchedRowCount(); ++row) {
            m_keys.append(m_query->rowValue(row, keyColumn));
            addItem(m_query->rowValue(row, listColumn).toString());
        }
    }
    m_loading = wasLoading;
    showKey();
}

} // namespace platform::ui
