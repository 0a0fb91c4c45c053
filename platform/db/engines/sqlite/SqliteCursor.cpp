/*
 * Reads a SELECT's rows one at a time from a running SQLite statement, or carries just a row count
 * for other statements. next() moves to a row, and value() and isNull() then read it through
 * column(), which refuses unless the latest next() returned true. Once the rows end or a step
 * fails, the statement is released and next() returns false from then on.
 */
#include "platform/db/engines/sqlite/SqliteCursor.h"

#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/oracle/OracleError.h"

#include <sqlite3.h>

namespace platform::db::sqlite {

using oracle::OracleError;

SqliteCursor::SqliteCursor(std::int64_t rowsAffected)
{
    m_rowsAffected = rowsAffected;
}

// The session is held by plain pointer, so it must outlive the reads through value().
SqliteCursor::SqliteCursor(std::shared_ptr<const oracle::Translation> translation,
                           std::unique_ptr<SqliteStatement> statement, const SqliteSession &session)
    : m_translation(std::move(translation))
    , m_statement(std::move(statement))
    , m_session(&session)
{
}

sqlite3_value *SqliteCursor::column(int index) const
{
    if (!m_onRow || !m_statement)
        throw OracleError(1002, "fetch out of sequence");
    if (!m_statement->isConnected())
        throw OracleError(1012, "not logged on");
    if (index < 0 || index >= m_statement->columnCount())
        throw OracleError(1007, "variable not in select list");
    return m_statement->column(index);
}

const std::vector<oracle::ResultColumn> &SqliteCursor::columns() const
{
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<oracle::ResultColumn> none;
    return m_translation ? m_translation->columns : none;
}

bool SqliteCursor::next()
{
    if (!m_statement)
        return false;
    if (!m_statement->isConnected())
        throw OracleError(1012, "not logged on");
    // Cleared before stepping, so that a step that throws leaves no row to read.
    m_onRow = false;
    bool row = false;
    try {
        row = m_statement->step();
    } catch (...) {
        // SQLite would run a failed statement again from its start on the next step.
        m_statement.reset();
        throw;
    }
    if (!row)
        m_statement.reset();
    m_onRow = row;
    return row;
}

Value SqliteCursor::value(int column) const
{
    // A cursor with a row count alone also has a null m_session, which must not reach the
    // dereference below.
    if (!m_translation)
        throw OracleError(1002, "fetch out of sequence");
    sqlite3_value *value = this->column(column);
    const auto &resultColumns = m_translation->columns;
    // A column past the translation's typed ones reads as Unknown: with two typed columns, index 2
    // does.
    const DataType type = static_cast<std::size_t>(column) < resultColumns.size()
        ? resultColumns[static_cast<std::size_t>(column)].type
        : DataType::Unknown;
    return valueOf(value, type, *m_session);
}

bool SqliteCursor::isNull(int column) const
{
    if (!m_translation)
        throw OracleError(1002, "fetch out of sequence");
    sqlite3_value *value = this->column(column);
    // An empty blob falls to the default and is not NULL, unlike an empty text.
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_TEXT:
        return sqlite3_value_bytes(value) == 0; // '' is NULL
    default:
        return false;
    }
}

} // namespace platform::db::sqlite
