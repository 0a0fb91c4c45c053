#include "platform/db/engine/CursorImpl.h"
#include "platform/db/engine/SqlValues.h"
#include "platform/db/oracle/OracleError.h"

#include <sqlite3.h>

namespace platform::db::engine {

using oracle::OracleError;

sqlite3_value *Cursor::Impl::column(int index) const
{
    if (!onRow || !statement)
        throw OracleError(1002, "fetch out of sequence");
    if (!statement->isConnected())
        throw OracleError(1012, "not logged on");
    if (index < 0 || index >= statement->columnCount())
        throw OracleError(1007, "variable not in select list");
    return statement->column(index);
}

Cursor::~Cursor() = default;

const std::vector<oracle::ResultColumn> &Cursor::columns() const
{
    static const std::vector<oracle::ResultColumn> none;
    return m_impl ? m_impl->translation->columns : none;
}

bool Cursor::next()
{
    if (!m_impl || !m_impl->statement)
        return false;
    if (!m_impl->statement->isConnected())
        throw OracleError(1012, "not logged on");
    m_impl->onRow = false;
    bool row = false;
    try {
        row = m_impl->statement->step();
    } catch (...) {
        // SQLite would run a failed statement again from its start on the next step.
        m_impl->statement.reset();
        throw;
    }
    if (!row)
        m_impl->statement.reset();
    m_impl->onRow = row;
    return row;
}

Value Cursor::value(int column) const
{
    if (!m_impl)
        throw OracleError(1002, "fetch out of sequence");
    sqlite3_value *value = m_impl->column(column);
    const auto &resultColumns = m_impl->translation->columns;
    const DataType type = static_cast<std::size_t>(column) < resultColumns.size()
        ? resultColumns[static_cast<std::size_t>(column)].type
        : DataType::Unknown;
    return valueOf(value, type, m_impl->session);
}

bool Cursor::isNull(int column) const
{
    if (!m_impl)
        throw OracleError(1002, "fetch out of sequence");
    sqlite3_value *value = m_impl->column(column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_TEXT:
        return sqlite3_value_bytes(value) == 0; // '' is NULL
    default:
        return false;
    }
}

} // namespace platform::db::engine
