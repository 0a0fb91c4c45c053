#include "platform/report/RowSnapshot.h"

#include "platform/core/Error.h"
#include "platform/report/DataPipeline.h"

namespace platform::report {

RowSnapshot::RowSnapshot(const Fields &fields)
{
    for (const QString &name : fields.values)
        if (!m_valueIndex.contains(name))
            m_valueIndex.insert(name, int(m_valueIndex.size()));
    for (const QString &name : fields.texts)
        if (!m_textIndex.contains(name))
            m_textIndex.insert(name, int(m_textIndex.size()));
    m_values.resize(std::size_t(m_valueIndex.size()));
    m_texts.resize(std::size_t(m_textIndex.size()));
}

void RowSnapshot::capture(const DataPipeline &pipeline)
{
    for (auto it = m_valueIndex.cbegin(); it != m_valueIndex.cend(); ++it)
        m_values[std::size_t(it.value())] = pipeline.fieldValue(it.key());
    for (auto it = m_textIndex.cbegin(); it != m_textIndex.cend(); ++it)
        m_texts[std::size_t(it.value())] = pipeline.displayText(it.key());
    m_captured = true;
}

int RowSnapshot::indexOf(const QHash<QString, int> &index, const QString &field)
{
    const auto found = index.constFind(field);
    if (found == index.constEnd())
        throw Error("Field '" + field.toStdString() + "' is not read by this report");
    return *found;
}

QVariant RowSnapshot::value(const QString &field) const
{
    const int at = indexOf(m_valueIndex, field);
    return m_captured ? m_values[std::size_t(at)] : QVariant();
}

QString RowSnapshot::displayText(const QString &field) const
{
    const int at = indexOf(m_textIndex, field);
    return m_captured ? m_texts[std::size_t(at)] : QString();
}

} // namespace platform::report
