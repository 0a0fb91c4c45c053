#pragma once

#include "platform/db/oracle/OracleError.h"

namespace platform::db::session {

// What either engine answers for a step of an anonymous block that cannot be one.
inline oracle::OracleError blockStepError()
{
    return oracle::OracleError(6550, "line 1, column 7:\nPLS-00103: a query or SET ROLE cannot "
                                     "be a step of a block");
}

} // namespace platform::db::session
