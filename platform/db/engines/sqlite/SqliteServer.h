#pragma once

#include "platform/db/session/Server.h"
#include "platform/db/values/Value.h"

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform::db::sqlite {

class SqliteSession;

using values::Value;
using NativeFunction = std::function<Value(SqliteSession &, std::span<const Value> arguments)>;
using NativeProcedure = std::function<void(SqliteSession &, std::span<const Value> arguments)>;

// The database as the embedded engine runs it: besides the catalog, its stored routines as
// native code, the check of SET ROLE, and what runs as each session opens and closes.
class SqliteServer : public session::Server
{
public:
    // Arguments arrive converted to the routine's argument types.
    void addFunction(oracle::RoutineDef definition, NativeFunction function);
    void addProcedure(oracle::RoutineDef definition, NativeProcedure procedure);

    const NativeFunction *function(const oracle::RoutineDef &definition) const;
    const NativeProcedure *procedure(const oracle::RoutineDef &definition) const;

    // Checks SET ROLE role IDENTIFIED BY password; false refuses it (ORA-01979).
    std::function<bool(SqliteSession &, const std::string &role, const std::string &password)>
        checkRole;
    // Runs once for each new session, after its per-session tables exist.
    std::function<void(SqliteSession &)> onSessionOpen;
    // Runs once for each session just before its connection closes, so that stored routines
    // can finalize the statements they keep prepared on it.
    std::function<void(SqliteSession &)> onSessionClose;

private:
    std::vector<std::pair<std::string, NativeFunction>> m_functions; // by qualified name
    std::vector<std::pair<std::string, NativeProcedure>> m_procedures; // by qualified name
};

} // namespace platform::db::sqlite
