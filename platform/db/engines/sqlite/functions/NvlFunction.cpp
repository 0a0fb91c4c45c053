#include "platform/db/engine/NvlFunction.h"

#include "platform/db/engine/SqlFunction.h"
#include "platform/db/oracle/RuntimeFunctions.h"

namespace platform::db::engine {

namespace {

// The translator has converted the second argument to the first one's type.
void nvlFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    sqlite3_result_value(context, sqlite3_value_type(argv[0]) != SQLITE_NULL ? argv[0] : argv[1]);
}

} // namespace

void registerNvlFunction(sqlite3 *db, const EmbeddedSession &session)
{
    createFunction(db, oracle::runtime::Nvl, 2, session, nvlFunction);
}

} // namespace platform::db::engine
