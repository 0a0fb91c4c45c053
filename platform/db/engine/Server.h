#pragma once

#include "platform/db/engine/Value.h"
#include "platform/db/oracle/Catalog.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform::db::engine {

class Session;

using NativeFunction = std::function<Value(Session &, std::span<const Value> arguments)>;
using NativeProcedure = std::function<void(Session &, std::span<const Value> arguments)>;

// The database "server" a session runs against: its catalog and its stored routines as
// native code. One Server serves every session of a process.
class Server
{
public:
    oracle::Catalog &catalog() { return m_catalog; }
    const oracle::Catalog &catalog() const { return m_catalog; }

    // Arguments arrive converted to the routine's argument types.
    void addFunction(oracle::RoutineDef definition, NativeFunction function);
    void addProcedure(oracle::RoutineDef definition, NativeProcedure procedure);

    const NativeFunction *function(const oracle::RoutineDef &definition) const;
    const NativeProcedure *procedure(const oracle::RoutineDef &definition) const;

    // Checks SET ROLE role IDENTIFIED BY password; false refuses it (ORA-01979).
    std::function<bool(Session &, const std::string &role, const std::string &password)>
        checkRole;
    // Runs once for each new session, after its per-session tables exist.
    std::function<void(Session &)> onSessionOpen;
    // Runs once for each session just before its connection closes, so that stored routines
    // can finalize the statements they keep prepared on it.
    std::function<void(Session &)> onSessionClose;

    // The server that logins without an explicit one use (the process's embedded database).
    static void setDefault(Server *server);
    static Server *defaultServer();

private:
    oracle::Catalog m_catalog;
    std::vector<std::pair<std::string, NativeFunction>> m_functions;   // by qualified name
    std::vector<std::pair<std::string, NativeProcedure>> m_procedures; // by qualified name
};

} // namespace platform::db::engine
