#pragma once

#include "platform/db/oracle/OracleError.h"

#include <string>

struct sqlite3;

namespace platform::db::engine {

// Every sqlite3_* result code of the engine passes through checkSqlite: SQLITE_OK, ROW and
// DONE come back to the caller, anything else is thrown as the OracleError Oracle would raise.
int checkSqlite(sqlite3 *db, int resultCode);

// Oracle's error for an SQLite failure, from the extended result code and SQLite's message.
// A message raised by the engine's own functions ("ORA-01722: invalid number") keeps its
// code; constraint failures become ORA-00001 and ORA-01400; missing objects ORA-00942 and
// ORA-00904; anything else ORA-00600 with SQLite's message as its argument.
oracle::OracleError oracleErrorFor(int extendedCode, const std::string &message);

} // namespace platform::db::engine
