#pragma once

#include <memory>

struct sqlite3;

namespace platform::db::sqlite {
class StatementCache;
}

namespace erpdb {

// The prepared statements of the stored routines: one engine statement cache per connection,
// kept from the session's opening to its closing, so that a routine that the report query
// calls once per title prepares its SQL once.
class RoutineStatements
{
public:
    // The connection's cache, made on first use.
    static std::shared_ptr<platform::db::sqlite::StatementCache> of(sqlite3 *db);
    // Finalizes the connection's statements; runs before the connection closes.
    static void release(sqlite3 *db);
};

} // namespace erpdb
