/*
 * Registers scalar functions with the session as their user data and turns a failed registration
 * into an error through checkSqlite.
 */
#include "platform/db/engines/sqlite/functions/SqlFunction.h"

#include "platform/db/engines/sqlite/SqliteErrors.h"

namespace platform::db::sqlite {

void createFunction(sqlite3 *db, const char *name, int argumentCount, const SqliteSession &session,
                    SqlFunctionPointer function, bool deterministic)
{
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    // SQLite takes a non-const pointer, which sessionOf casts back to const. No destructor is
    // given, so the session must outlive the registration.
    checkSqlite(db,
                sqlite3_create_function_v2(db, name, argumentCount, flags,
                                           const_cast<SqliteSession *>(&session), function, nullptr,
                                           nullptr, nullptr));
}

} // namespace platform::db::sqlite
