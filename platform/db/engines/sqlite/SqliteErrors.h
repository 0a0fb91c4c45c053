#pragma once

#include "platform/db/oracle/OracleError.h"

#include <string>

struct sqlite3;

namespace platform::db::sqlite {

// Every sqlite3_* result code of the engine passes through checkSqlite: SQLITE_OK, ROW and
// DONE come back to the caller, anything else is thrown as the OracleError Oracle would raise.
int checkSqlite(sqlite3 *db, int resultCode);

// SQLite's own bound on the branches of a compound SELECT, unless built otherwise.
inline constexpr int DefaultCompoundSelectLimit = 500;

// Oracle's error for an SQLite failure, from the extended result code and SQLite's message.
// A message raised by the engine's own functions ("ORA-01722: invalid number") keeps its
// code; constraint failures become ORA-00001, ORA-01400, ORA-02290 and ORA-02291; missing
// objects ORA-00942 and ORA-00904; an ambiguous name ORA-00918; storage failures the ORA
// error of the same kind. A limit of the engine (compound SELECT branches, compoundSelectLimit
// of them; expression depth; parser depth), and anything else SQLite refuses, is ORA-03001
// naming it: never an internal error, since the statement itself is valid Oracle.
oracle::OracleError oracleErrorFor(int extendedCode, const std::string &message,
                                   int compoundSelectLimit = DefaultCompoundSelectLimit);

} // namespace platform::db::sqlite
