#pragma once

#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db::sqlite {

// Prepared statements of one connection, kept by their SQLite text while nobody uses them, so
// that a statement run again and again (one INSERT per printed row) is prepared once.
// A statement in use is never handed out twice: a statement run from inside another one's
// function gets a fresh one.
class StatementCache
{
public:
    explicit StatementCache(sqlite3 *db);
    ~StatementCache();
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    sqlite3 *db() const { return m_db; }
    // A prepared statement for the text, reset and with no bindings. Throws OracleError.
    sqlite3_stmt *acquire(const std::string &sql);
    // Takes the statement back for reuse (finalizes it when the cache is full).
    void release(sqlite3_stmt *statement);

private:
    sqlite3 *m_db;
    std::unordered_multimap<std::string, sqlite3_stmt *> m_idle;
};

} // namespace platform::db::sqlite
