#pragma once

#include <sqlite3.h>

namespace platform::db::sqlite {

class SqliteSession;

// ora_listagg (RuntimeFunctions.h) on the session's connection.
void registerListaggFunction(sqlite3 *db, const SqliteSession &session);

} // namespace platform::db::sqlite
