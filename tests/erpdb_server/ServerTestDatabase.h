#pragma once

#include "erpdb/server/PgConnection.h"

#include <memory>
#include <optional>
#include <string>

namespace erpdb_server_tests {

// The test cluster's admin URI, from TALMO_TEST_PG_URI (scripts/pg-cluster.sh prints one).
std::optional<std::string> adminUri();

// The same server and options as a URI, for another database and, when given, another user.
std::string uriOf(const std::string &uri, const std::string &database,
                  const std::string &user = {});

// Skips a test when no test cluster is configured.
#define SKIP_WITHOUT_TEST_CLUSTER()                                                                \
    if (!erpdb_server_tests::adminUri())                                                           \
    GTEST_SKIP() << "TALMO_TEST_PG_URI is not set: start a cluster with scripts/pg-cluster.sh "    \
                    "start DIR and export the URI it prints"

// A new, empty database on the test cluster under a name no other test uses, dropped with
// its connections at the end.
class ServerTestDatabase
{
public:
    ServerTestDatabase();
    ~ServerTestDatabase();
    ServerTestDatabase(const ServerTestDatabase &) = delete;
    ServerTestDatabase &operator=(const ServerTestDatabase &) = delete;

    const std::string &name() const { return m_name; }
    const std::string &uri() const { return m_uri; }
    std::unique_ptr<erpdb::server::PgConnection> connect(const std::string &user = {}) const;

    // A name no other test process uses, for databases and roles.
    static std::string uniqueName(const std::string &prefix);

private:
    std::string m_name;
    std::string m_uri;
};

// The first column of the first row, or "NULL".
std::string scalar(erpdb::server::PgConnection &db, const std::string &sql);

} // namespace erpdb_server_tests
