#include "platform/db/engine/SqlFunction.h"

#include "platform/db/engine/SqliteErrors.h"

namespace platform::db::engine {

void createFunction(sqlite3 *db, const char *name, int argumentCount, const EmbeddedSession &session,
                    SqlFunctionPointer function, bool deterministic)
{
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    checkSqlite(db,
                sqlite3_create_function_v2(db, name, argumentCount, flags,
                                           const_cast<EmbeddedSession *>(&session), function, nullptr,
                                           nullptr, nullptr));
}

} // namespace platform::db::engine
