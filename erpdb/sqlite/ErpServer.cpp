#include "erpdb/sqlite/ErpServer.h"

#include "erpdb/RolePassword.h"
#include "erpdb/Tables.h"
#include "erpdb/sqlite/RoutineStatements.h"
#include "erpdb/sqlite/Routines.h"
#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteSession.h"

#include <QByteArray>

namespace erpdb {

using platform::db::sqlite::SqliteServer;
using platform::db::sqlite::SqliteSession;
using platform::db::values::Value;

namespace {

void setUp(SqliteServer &server)
{
    describeTables(server.catalog());
    addRoutines(server);
    server.checkRole
        = [](SqliteSession &session, const std::string &role, const std::string &password) {
              return RolePassword::check(session.sqlite(), role, password);
          };
    server.matchesRoleDigest = [](const platform::db::session::RoleDigest &stored,
                                  const std::string &password) {
        const auto bytes = [](const std::vector<std::uint8_t> &data) {
            return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
        };
        return RolePassword::matches({ bytes(stored.salt), stored.iterations, bytes(stored.digest) },
                                     password);
    };
    server.onSessionOpen = [](SqliteSession &session) {
        // SQLite's page cache stays at its default size and the file is read, not mapped:
        // the system's cache serves the report's scattered reads as fast, and a process
        // holding the whole file (a 128 MB cache, a mapping) grew with the database.
        // The package body's initial state: no company chosen yet.
        session.setPackageVariable(CompanyVariable, Value::fromNumber(0));
    };
    server.onSessionClose
        = [](SqliteSession &session) { RoutineStatements::release(session.sqlite()); };
}

} // namespace

SqliteServer &server()
{
    static SqliteServer instance;
    static const bool ready = [] {
        setUp(instance);
        SqliteServer::setDefault(&instance);
        return true;
    }();
    (void)ready;
    return instance;
}

} // namespace erpdb
