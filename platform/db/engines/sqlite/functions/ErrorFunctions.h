#pragma once

struct sqlite3;

namespace platform::db::sqlite {

// The runtime functions that raise Oracle's errors (oracle/RuntimeFunctions.h) on a
// connection: ora_raise, and the ora_single_row aggregate that refuses a scalar subquery's
// second row.
void registerErrorFunctions(sqlite3 *db);

} // namespace platform::db::sqlite
