/*
 * Carries one prepared statement from borrowing to return: it is taken out of the connection's
 * cache, given its parameters, stepped row by row and handed back. The cache is held only weakly,
 * so a statement may outlive its session. Two thread-local variables number the outermost steps,
 * and the session's progress callback uses that number to tell one long step from the next.
 */
#include "platform/db/engines/sqlite/SqliteStatement.h"

#include "platform/db/session/BindSet.h"

#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/StatementCache.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"

#include <sqlite3.h>

namespace platform::db::sqlite {

namespace {

// The outermost step under way on this thread (a routine's statements step within it), and
// how many have begun: a row's step costs two stores, no clock.
thread_local bool stepping = false;
thread_local std::uint64_t stepsBegun = 0;

} // namespace

SqliteStatement::SqliteStatement(const std::shared_ptr<StatementCache> &cache,
                                 const std::string &sql)
    : m_cache(cache)
    , m_statement(cache->acquire(sql))
{
}

SqliteStatement::~SqliteStatement()
{
    finish();
}

void SqliteStatement::finish()
{
    if (!m_statement)
        return;
    // With the session closed there is no cache to return to. Finalizing here also lets SQLite
    // finish closing the connection, which waits for its last statement.
    if (const std::shared_ptr<StatementCache> cache = m_cache.lock())
        cache->release(m_statement);
    else
        sqlite3_finalize(m_statement);
    // Makes a second call do nothing, as when the destructor runs after an early finish.
    m_statement = nullptr;
}

void SqliteStatement::bind(int index, const Value &value)
{
    sqlite3 *db = sqlite3_db_handle(m_statement);
    if (value.isNull) {
        checkSqlite(db, sqlite3_bind_null(m_statement, index));
        return;
    }
    switch (value.type) {
    case DataType::Number:
        // 3 is bound as an integer and 2.5 as a real; bound as a real, 3 would turn into the text
        // 3.0 in SQLite.
        if (holdsInteger(value.number))
            checkSqlite(
                db,
                sqlite3_bind_int64(m_statement, index, static_cast<sqlite3_int64>(value.number)));
        else
            checkSqlite(db, sqlite3_bind_double(m_statement, index, value.number));
        return;
    case DataType::Blob:
        // SQLITE_TRANSIENT has SQLite copy the bytes, so the value may go before the statement is
        // stepped.
        checkSqlite(db,
                    sqlite3_bind_blob64(m_statement, index, value.bytes.data(), value.bytes.size(),
                                        SQLITE_TRANSIENT));
        return;
    case DataType::Varchar2:
    case DataType::Date:
    case DataType::Unknown:
        // Oracle does not tell the empty string from NULL, while SQLite does.
        if (value.text.empty())
            checkSqlite(db, sqlite3_bind_null(m_statement, index));
        else
            checkSqlite(db,
                        sqlite3_bind_text64(m_statement, index, value.text.data(),
                                            value.text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        return;
    }
}

std::optional<std::uint64_t> SqliteStatement::stepUnderWay()
{
    if (!stepping)
        return std::nullopt;
    return stepsBegun;
}

bool SqliteStatement::step()
{
    // A nested step finds the flag set and leaves both variables alone. If the outer step is
    // number 7, statements inside it still report 7, and the next outermost step is 8.
    const bool outermost = !stepping;
    if (outermost) {
        stepping = true;
        ++stepsBegun;
    }
    const int rc = sqlite3_step(m_statement);
    // Cleared before the result is checked, because checkSqlite may throw; a flag left set would
    // make later steps on this thread count as nested.
    if (outermost)
        stepping = false;
    return checkSqlite(sqlite3_db_handle(m_statement), rc) == SQLITE_ROW;
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

sqlite3_value *SqliteStatement::column(int index) const
{
    // SQLite owns the value, which holds only until the next step or until the statement is given
    // back.
    return sqlite3_column_value(m_statement, index);
}

std::int64_t SqliteStatement::changes() const
{
    // SQLite keeps this count per connection, for the latest completed INSERT, UPDATE or DELETE,
    // so read it before another one runs.
    return sqlite3_changes64(sqlite3_db_handle(m_statement));
}

void SqliteStatement::bindSlots(const session::BindSet &binds,
                                const std::vector<std::string> &slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        bind(static_cast<int>(i + 1), binds.value(slots[i]));
}

} // namespace platform::db::sqlite
