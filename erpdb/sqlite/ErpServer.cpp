#include "erpdb/ErpServer.h"

#include "erpdb/RolePassword.h"
#include "erpdb/RoutineStatements.h"
#include "erpdb/Routines.h"
#include "erpdb/Tables.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/EmbeddedSession.h"

#include <QByteArray>

namespace erpdb {

using platform::db::engine::Server;
using platform::db::engine::EmbeddedSession;
using platform::db::engine::Value;

namespace {

void setUp(Server &server)
{
    describeTables(server.catalog());
    addRoutines(server);
    server.checkRole = [](EmbeddedSession &session, const std::string &role, const std::string &password) {
        return RolePassword::check(session.sqlite(), role, password);
    };
    server.matchesRoleDigest = [](const platform::db::engine::RoleDigest &stored,
                                  const std::string &password) {
        const auto bytes = [](const std::vector<std::uint8_t> &data) {
            return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
        };
        return RolePassword::matches({ bytes(stored.salt), stored.iterations, bytes(stored.digest) },
                                     password);
    };
    server.onSessionOpen = [](EmbeddedSession &session) {
        // SQLite's page cache stays at its default size and the file is read, not mapped:
        // the system's cache serves the report's scattered reads as fast, and a process
        // holding the whole file (a 128 MB cache, a mapping) grew with the database.
        // The package body's initial state: no company chosen yet.
        session.setPackageVariable(CompanyVariable, Value::fromNumber(0));
    };
    server.onSessionClose = [](EmbeddedSession &session) { RoutineStatements::release(session.sqlite()); };
}

} // namespace

Server &server()
{
    static Server instance;
    static const bool ready = [] {
        setUp(instance);
        Server::setDefault(&instance);
        return true;
    }();
    (void)ready;
    return instance;
}

} // namespace erpdb
