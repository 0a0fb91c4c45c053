#include "erpdb/ErpServer.h"

#include "erpdb/RolePassword.h"
#include "erpdb/RoutineStatements.h"
#include "erpdb/Routines.h"
#include "erpdb/Tables.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/SqliteErrors.h"

#include <QByteArray>

#include <sqlite3.h>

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
        // A database server's buffer cache: the report reads titles and their payments all
        // over the file, which SQLite's default 2 MB cache would read again and again.
        platform::db::engine::checkSqlite(session.sqlite(),
                                          sqlite3_exec(session.sqlite(),
                                                       "PRAGMA cache_size = -131072; "
                                                       "PRAGMA mmap_size = 1073741824",
                                                       nullptr, nullptr, nullptr));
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
