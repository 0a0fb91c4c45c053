#include "platform/db/engines/sqlite/functions/NvlFunction.h"

#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/oracle/RuntimeFunctions.h"

namespace platform::db::sqlite {

namespace {

// The translator has converted the second argument to the first one's type.
void nvlFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    sqlite3_result_value(context, sqlite3_value_type(argv[0]) != SQLITE_NULL ? argv[0] : argv[1]);
}

} // namespace

void registerNvlFunction(sqlite3 *db, const SqliteSession &session)
{
    createFunction(db, oracle::runtime::Nvl, 2, session, nvlFunction);
}

} // namespace platform::db::sqlite
