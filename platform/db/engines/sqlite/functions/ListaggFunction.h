#pragma once

#include <sqlite3.h>

namespace platform::db::engine {

class EmbeddedSession;

// ora_listagg (RuntimeFunctions.h) on the session's connection.
void registerListaggFunction(sqlite3 *db, const EmbeddedSession &session);

} // namespace platform::db::engine
