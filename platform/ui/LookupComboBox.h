#pragma once

#include "platform/db/Query.h"
#include "platform/db/Variant.h"

#include <QComboBox>
#include <QPointer>

namespace platform::ui {

// The data-aware drop-down list: lists a query's rows by their shown field and stands for the
// key field's value of the chosen row. The key is kept while the list is closed or reopened:
// the shown text follows whenever a row with that key is listed (empty text otherwise).
class LookupComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LookupComboBox(QWidget *parent = nullptr);

    void setListSource(platform::db::Query *query, const QString &keyField,
                       const QString &listField);

    platform::db::Variant keyValue() const { return m_keyValue; }
    void setKeyValue(const platform::db::Variant &key);
    // The shown field's text of the row with the key; empty when no row has it.
    QString text() const { return currentText(); }

signals:
    // The user chose another row.
    void keyValueChanged();

private:
    void reload();
    void showKey();
    int rowOfKey() const;

    QPointer<platform::db::Query> m_query;
    QString m_keyField;
    QString m_listField;
    QList<platform::db::Variant> m_keys;
    platform::db::Variant m_keyValue;
    bool m_loading = false;
};

} // namespace platform::ui
