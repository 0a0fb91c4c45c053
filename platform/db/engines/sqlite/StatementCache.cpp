#include "platform/db/engines/sqlite/StatementCache.h"

#include "platform/db/engines/sqlite/SqliteErrors.h"

#include <sqlite3.h>

namespace platform::db::sqlite {

namespace {

// Enough for every distinct statement of a report run; beyond it, statements are dropped.
constexpr std::size_t Capacity = 256;

} // namespace

StatementCache::StatementCache(sqlite3 *db)
    : m_db(db)
{
}

StatementCache::~StatementCache()
{
    for (auto &[sql, statement] : m_idle)
        sqlite3_finalize(statement);
}

sqlite3_stmt *StatementCache::acquire(const std::string &sql)
{
    if (auto found = m_idle.find(sql); found != m_idle.end()) {
        sqlite3_stmt *statement = found->second;
        m_idle.erase(found);
        return statement;
    }
    sqlite3_stmt *statement = nullptr;
    checkSqlite(m_db,
                sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()),
                                   SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    if (!statement) // text without a statement (only blanks or comments)
        throw oracle::OracleError(900, "invalid SQL statement");
    return statement;
}

void StatementCache::release(sqlite3_stmt *statement)
{
    // Resetting reports the last step's error again; that error has been thrown already.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (m_idle.size() >= Capacity) {
        sqlite3_finalize(statement);
        return;
    }
    m_idle.emplace(sqlite3_sql(statement), statement);
}

} // namespace platform::db::sqlite
