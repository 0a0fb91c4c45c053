#include "platform/report/MemoryPipeline.h"

#include "platform/core/Error.h"
#include "platform/report/DisplayFormat.h"

namespace platform::report {

MemoryPipeline::MemoryPipeline(const QStringList &fieldNames, std::vector<QVariantList> rows)
    : m_rows(std::move(rows))
{
    for (int i = 0; i < fieldNames.size(); ++i)
        m_columns.insert(fieldNames[i].toUpper(), i);
}

void MemoryPipeline::appendRow(QVariantList row)
{
    m_rows.push_back(std::move(row));
}

void MemoryPipeline::open()
{
    if (m_open)
        return;
    m_open = true;
    ++m_openCount;
    first();
}

void MemoryPipeline::close() noexcept
{
    m_open = false;
    m_eof = true;
}

void MemoryPipeline::first()
{
    if (!m_open)
        throw Error("Cannot perform this operation on a closed dataset");
    m_row = 0;
    m_eof = m_rows.empty();
}

void MemoryPipeline::next()
{
    if (!m_open)
        throw Error("Cannot perform this operation on a closed dataset");
    if (m_row + 1 < int(m_rows.size()))
        ++m_row;
    else
        m_eof = true;
}

bool MemoryPipeline::eof() const
{
    return m_eof;
}

bool MemoryPipeline::isEmpty()
{
    return m_rows.empty();
}

int MemoryPipeline::column(const QString &name) const
{
    const auto found = m_columns.constFind(name.toUpper());
    if (found == m_columns.constEnd())
        throw Error("Field '" + name.toStdString() + "' not found");
    return *found;
}

QVariant MemoryPipeline::fieldValue(const QString &name) const
{
    const int at = column(name);
    if (!m_open)
        throw Error("Cannot perform this operation on a closed dataset");
    if (m_rows.empty())
        return {};
    const QVariantList &row = m_rows[std::size_t(m_row)];
    return at < row.size() ? row[at] : QVariant();
}

QString MemoryPipeline::displayText(const QString &name) const
{
    return DisplayFormat().format(fieldValue(name));
}

} // namespace platform::report
