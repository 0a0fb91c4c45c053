#pragma once

#include <sqlite3.h>

namespace platform::db::sqlite {

class SqliteSession;

// GREATEST and LEAST as the runtime functions ora_greatest and ora_least.
void registerGreatestLeastFunctions(sqlite3 *db, const SqliteSession &session);

} // namespace platform::db::sqlite
