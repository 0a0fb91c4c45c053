#pragma once

#include "platform/db/engine/Value.h"
#include "platform/db/oracle/Catalog.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform::db::engine {

class EmbeddedSession;

using NativeFunction = std::function<Value(EmbeddedSession &, std::span<const Value> arguments)>;
using NativeProcedure = std::function<void(EmbeddedSession &, std::span<const Value> arguments)>;

// A role password's salted digest, as the database keeps it (never the password itself).
struct RoleDigest
{
    std::vector<std::uint8_t> salt;
    int iterations = 0;
    std::vector<std::uint8_t> digest;
};

// The database a session runs against, as the engines know it: its catalog, and its stored
// routines as native code for the embedded engine (the server has its own). One Server
// serves every session of a process.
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
    std::function<bool(EmbeddedSession &, const std::string &role, const std::string &password)>
        checkRole;
    // Whether a password is the one of a stored digest: the server engine checks SET ROLE
    // ... IDENTIFIED BY with it, since the database server has no password-protected roles.
    std::function<bool(const RoleDigest &, const std::string &password)> matchesRoleDigest;
    // Runs once for each new session, after its per-session tables exist.
    std::function<void(EmbeddedSession &)> onSessionOpen;
    // Runs once for each session just before its connection closes, so that stored routines
    // can finalize the statements they keep prepared on it.
    std::function<void(EmbeddedSession &)> onSessionClose;

    // The server that logins without an explicit one use (the process's embedded database).
    static void setDefault(Server *server);
    static Server *defaultServer();

private:
    oracle::Catalog m_catalog;
    std::vector<std::pair<std::string, NativeFunction>> m_functions;   // by qualified name
    std::vector<std::pair<std::string, NativeProcedure>> m_procedures; // by qualified name
};

} // namespace platform::db::engine
