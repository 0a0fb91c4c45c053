#pragma once

#include "platform/db/values/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace platform::db::session {
class BindSet;
}

namespace platform::db::sqlite {

using values::Value;

class StatementCache;

// One prepared statement borrowed from its connection's cache and given back when it goes.
// It may outlive the connection's session (a cursor kept too long): it then only finalizes.
class SqliteStatement
{
public:
    SqliteStatement(const std::shared_ptr<StatementCache> &cache, const std::string &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // False once the session that prepared it has closed.
    bool isConnected() const { return !m_cache.expired(); }

    // A number goes as an integer when it is one, else as a real; text and dates as text (the
    // empty text as NULL); a blob as a blob.
    void bind(int index, const Value &value);
    // Binds ?1, ?2, ... to the values named by slots[0], slots[1], ...; ORA-01008 when a name
    // has no value.
    void bindSlots(const session::BindSet &binds, const std::vector<std::string> &slots);
    // True when a row is ready, false when done. Throws OracleError.
    bool step();
    // The step under way on this thread, numbered from the thread's first (a routine's
    // statements within it count as part of it); none outside a step.
    static std::optional<std::uint64_t> stepUnderWay();
    // Ends the statement early and gives it back (no more rows are read).
    void finish();

    int columnCount() const;
    sqlite3_value *column(int index) const;
    std::int64_t changes() const;

private:
    std::weak_ptr<StatementCache> m_cache;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace platform::db::sqlite
