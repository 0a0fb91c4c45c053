#pragma once

#include <sqlite3.h>

namespace platform::db::sqlite {

class SqliteSession;

// MOD, POWER, CEIL, FLOOR and CAST to NUMBER(p, s) (NumberMath) as the runtime functions of
// RuntimeFunctions.h.
void registerNumberMathFunctions(sqlite3 *db, const SqliteSession &session);

} // namespace platform::db::sqlite
