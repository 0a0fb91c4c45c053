/*
 * Feeds a report with the rows of a database query, turning the database's values into QVariant. A
 * read by name goes from column(), which finds the field's position, through the query's current
 * row to toQVariant(); displayText() then formats that same value. The name map is shared by these
 * reads and lives from one open() or close() to the next.
 */
#include "platform/report/QueryPipeline.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Variant.h"
#include "platform/report/DisplayFormat.h"

namespace platform::report {

namespace {

QVariant toQVariant(const db::Variant &value)
{
    using Type = db::Variant::Type;
    switch (value.type()) {
    case Type::Empty:
    case Type::Null:
        // An invalid QVariant stands for both an empty and a null value.
        return {};
    case Type::Single:
    case Type::Double:
    case Type::Currency:
        return value.toDouble();
    case Type::Date:
        return value.toDateTime();
    case Type::Boolean:
        return value.toInt64() != 0;
    case Type::Blob:
        return value.toBytes();
    case Type::OleStr:
    case Type::String:
    case Type::UString:
        return value.toString();
    default:
        // The numeric types not listed above go out as integers; what is left goes out as text.
        if (value.isNumeric())
            return value.toInt64();
        return value.toString();
    }
}

} // namespace

QueryPipeline::QueryPipeline(db::Query &query) : m_query(query) {}

void QueryPipeline::open()
{
    // The query may have been reopened by its owner since the last run, with other fields.
    m_columns.clear();
    // A query its owner has already opened is used as it stands, and close() closes it all the
    // same.
    if (!m_query.isActive())
        m_query.open();
}

void QueryPipeline::close() noexcept
{
    m_columns.clear();
    try {
        m_query.close();
    } catch (...) {
        // Closing only releases the rows; nothing is left to undo when the release fails.
    }
}

void QueryPipeline::first()
{
    m_query.first();
}

void QueryPipeline::next()
{
    m_query.next();
}

bool QueryPipeline::eof() const
{
    return m_query.eof();
}

bool QueryPipeline::isEmpty()
{
    return m_query.isEmpty();
}

int QueryPipeline::column(const QString &name) const
{
    // An empty map means not built yet. Fields Id and Name give ID -> 0 and NAME -> 1, so "name"
    // finds column 1. When two fields differ only in case, the later one replaces the earlier.
    if (m_columns.isEmpty()) {
        for (int i = 0; i < m_query.fieldCount(); ++i)
            m_columns.insert(m_query.field(i).fieldName().toUpper(), i);
    }
    const auto found = m_columns.constFind(name.toUpper());
    if (found == m_columns.cend())
        throw Error("Field '" + name.toStdString() + "' not found");
    return *found;
}

QVariant QueryPipeline::fieldValue(const QString &name) const
{
    return toQVariant(m_query.currentValue(column(name)));
}

QString QueryPipeline::displayText(const QString &name) const
{
    return DisplayFormat().format(fieldValue(name));
}

} // namespace platform::report
