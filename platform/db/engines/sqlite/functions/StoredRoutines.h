#pragma once

#include "platform/db/engine/Value.h"
#include "platform/db/oracle/Catalog.h"

#include <span>

struct sqlite3;

namespace platform::db::engine {

class EmbeddedSession;

// The server's stored functions as SQLite functions named RoutineDef::sqliteName() on the
// session's connection: arguments arrive converted to the routine's argument types (a date as
// canonical text), and what the native code throws becomes the statement's error.
void registerStoredFunctions(sqlite3 *db, EmbeddedSession &session);

// Runs a stored procedure of the session's server with arguments already typed.
// ORA-06550 when the server has no such procedure or the argument count does not fit.
void callProcedure(EmbeddedSession &session, const oracle::RoutineDef &routine,
                   std::span<const Value> arguments);

} // namespace platform::db::engine
