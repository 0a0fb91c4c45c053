#include "platform/db/engines/sqlite/functions/StoredRoutines.h"

#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/oracle/OracleError.h"

#include <vector>

namespace platform::db::sqlite {

using oracle::OracleError;

namespace {

// What one registered function needs; copies, so that a later change of the catalog leaves
// the connection's functions intact.
struct FunctionBinding
{
    SqliteSession *session;
    oracle::RoutineDef routine;
    NativeFunction function;
};

bool acceptsArgumentCount(const oracle::RoutineDef &routine, std::size_t count)
{
    return count >= static_cast<std::size_t>(routine.requiredArguments)
        && count <= routine.argumentTypes.size();
}

std::string wrongArguments(const oracle::RoutineDef &routine)
{
    return "PLS-00306: wrong number or types of arguments in call to '" + routine.name + "'";
}

void storedFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const auto *binding = static_cast<const FunctionBinding *>(sqlite3_user_data(context));
    guarded(context, [&] {
        const oracle::RoutineDef &routine = binding->routine;
        if (!acceptsArgumentCount(routine, static_cast<std::size_t>(argc)))
            throw OracleError(6553, wrongArguments(routine));
        std::vector<Value> arguments;
        arguments.reserve(static_cast<std::size_t>(argc));
        for (int i = 0; i < argc; ++i)
            arguments.push_back(valueOf(argv[i], routine.argumentTypes[i], *binding->session));
        setResult(context, binding->function(*binding->session, arguments));
    });
}

} // namespace

void registerStoredFunctions(sqlite3 *db, SqliteSession &session)
{
    const SqliteServer &server = session.server();
    for (const oracle::RoutineDef &routine : server.catalog().routines()) {
        const NativeFunction *function = routine.procedure ? nullptr : server.function(routine);
        if (!function)
            continue;
        // SQLite destroys the binding with the connection, or at once if registering fails.
        checkSqlite(db,
                    sqlite3_create_function_v2(db, routine.sqliteName().c_str(), -1, SQLITE_UTF8,
                                               new FunctionBinding { &session, routine, *function },
                                               storedFunction, nullptr, nullptr, [](void *binding) {
                                                   delete static_cast<FunctionBinding *>(binding);
                                               }));
    }
}

void callProcedure(SqliteSession &session, const oracle::RoutineDef &routine,
                   std::span<const Value> arguments)
{
    const NativeProcedure *procedure = session.server().procedure(routine);
    if (!procedure)
        throw OracleError(6550,
                          "line 1, column 7:\nPLS-00201: identifier '" + routine.qualifiedName()
                              + "' must be declared");
    if (!acceptsArgumentCount(routine, arguments.size()))
        throw OracleError(6550, "line 1, column 7:\n" + wrongArguments(routine));
    (*procedure)(session, arguments);
}

} // namespace platform::db::sqlite
