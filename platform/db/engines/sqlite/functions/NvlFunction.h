#pragma once

#include <sqlite3.h>

namespace platform::db::sqlite {

class SqliteSession;

// NVL as the runtime function ora_nvl: SQLite evaluates both arguments before the call, as
// Oracle's NVL does (COALESCE stops at the first value that is not NULL).
void registerNvlFunction(sqlite3 *db, const SqliteSession &session);

} // namespace platform::db::sqlite
