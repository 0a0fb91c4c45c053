#pragma once

#include "platform/db/engines/postgres/PgConnection.h"

#include <memory>
#include <optional>
#include <string>

namespace server_test {

// The test cluster's admin URI, from TALMO_TEST_PG_URI (scripts/pg-cluster.sh prints one).
std::optional<std::string> adminUri();

// The same server and options as a URI, for another database and, when given, another user.
std::string uriOf(const std::string &uri, const std::string &database,
                  const std::string &user = {});

// Skips a test when no test cluster is configured.
#define SKIP_WITHOUT_TEST_CLUSTER()                                                                \
    if (!server_test::adminUri())                                                           \
    GTEST_SKIP() << "TALMO_TEST_PG_URI is not set: start a cluster with scripts/pg-cluster.sh "    \
                    "start DIR and export the URI it prints"

// Whether the suites that run on either engine run on the server this time: the test
// command registers them a second time with TALMO_TEST_ENGINE=server.
bool serverEngineSelected();

// A login role of the test cluster that may take "TALMO_USER" (the role exists once the first
// ERP database is created), made once for the cluster.
void ensureLogin(const std::string &user);

// A new database on the test cluster under a name no other test uses, dropped with its
// connections at the end: empty, or a copy of a template database.
class ServerTestDatabase
{
public:
    explicit ServerTestDatabase(const std::string &templateName = {});
    ~ServerTestDatabase();
    ServerTestDatabase(const ServerTestDatabase &) = delete;
    ServerTestDatabase &operator=(const ServerTestDatabase &) = delete;

    const std::string &name() const { return m_name; }
    const std::string &uri() const { return m_uri; }
    std::unique_ptr<platform::db::postgres::PgConnection> connect(const std::string &user
                                                                  = {}) const;

    // A name no other test process uses, for databases and roles.
    static std::string uniqueName(const std::string &prefix);

private:
    std::string m_name;
    std::string m_uri;
};

// The ERP database, schema and routines without data, made once for the test process and
// copied for each test that needs it; its name.
const std::string &erpTemplate();

// The first column of the first row, or "NULL".
std::string scalar(platform::db::postgres::PgConnection &db, const std::string &sql);

} // namespace server_test
