#pragma once

#include "platform/db/oracle/OracleError.h"

#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace platform::db::postgres {

// The server's errors as the ORA errors the module and the error window expect, classified
// once by SQLSTATE in one table. A message that already carries an ORA code (raised by the
// ERP's routines and the runtime library, SQLSTATE TA001 or P0001) keeps it and its text.
struct PgErrors
{
    // The error of a failed result; a connection found broken is ORA-03113.
    static oracle::OracleError fromResult(const pg_result *result, const pg_conn *connection);
    // A login that failed: one line naming host, port, database and user, under ORA-12541
    // (no server there), ORA-01017 (refused login), ORA-12514 (no such database), ORA-12545
    // (no such host) or ORA-12162 (a location libpq cannot use). The
    // secrets never show, wherever libpq's reason may quote them.
    static oracle::OracleError fromLogin(const pg_conn *connection,
                                         const std::vector<std::string> &secrets);
    // Using a session whose connection was lost.
    static oracle::OracleError notConnected();
};

} // namespace platform::db::postgres
