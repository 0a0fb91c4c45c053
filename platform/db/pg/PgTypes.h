#pragma once

#include "platform/db/oracle/DataType.h"

namespace platform::db::pg {

// The PostgreSQL column type of an Oracle type, for the ERP database's tables and the
// per-session temporary tables alike: NUMBER numeric, DATE timestamp(0) (Oracle's DATE keeps
// whole seconds and no time zone), VARCHAR2 text, BLOB bytea; an untyped column is text, as
// Oracle treats an untyped NULL as VARCHAR2.
const char *columnType(oracle::DataType type);

} // namespace platform::db::pg
