#pragma once

#include "db/engines/sqlite/TestDatabase.h"

#include "platform/db/session/Session.h"

#include <memory>

namespace platform::db::session::test {

// The embedded engine's test database and helpers serve the suites of either engine.
using namespace sqlite::test;
using namespace values;

// TestDatabase's tables, rows and routines on the engine the suite runs on this time: the
// embedded one, or the server when the test command runs the suite there
// (TALMO_TEST_ENGINE=server). On the server they are a database of the test cluster, made
// once for the test process: the catalog's tables, the runtime library and
// test_database.sql (the rows, and PKG_TESTE in PL/pgSQL). Both engines translate with
// TestDatabase's catalog.
class EngineTestDatabase
{
public:
    // False when the suite runs on the server and no test cluster is configured.
    static bool available();

    // A session as the user the login names: "talmo" on the embedded engine, the cluster's
    // administrator on the server.
    std::unique_ptr<Session> open();

private:
    TestDatabase m_embedded;
};

} // namespace platform::db::session::test
