#pragma once

#include "platform/db/oracle/Catalog.h"
#include "platform/db/values/Value.h"

#include <span>

struct sqlite3;

namespace platform::db::sqlite {

class SqliteSession;

// The server's stored functions as SQLite functions named RoutineDef::sqliteName() on the
// session's connection: arguments arrive converted to the routine's argument types (a date as
// canonical text), and what the native code throws becomes the statement's error.
void registerStoredFunctions(sqlite3 *db, SqliteSession &session);

// Runs a stored procedure of the session's server with arguments already typed.
// ORA-06550 when the server has no such procedure or the argument count does not fit.
void callProcedure(SqliteSession &session, const oracle::RoutineDef &routine,
                   std::span<const values::Value> arguments);

} // namespace platform::db::sqlite
