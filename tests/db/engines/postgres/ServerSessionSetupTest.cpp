// What a server session sets up before its first statement, as the server reads it back.
#include "platform/db/engines/postgres/PgSessionSetup.h"
#include "platform/db/oracle/Catalog.h"
#include "support/server/ServerTestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerSessionSetup, PlansCursorsForEveryRow)
{
    SKIP_WITHOUT_TEST_CLUSTER();
    if (!server_test::serverEngineSelected())
        GTEST_SKIP() << "a server session's own set-up: checked in the server variant";
    server_test::ServerTestDatabase database;
    const auto db = database.connect();
    db->execute(platform::db::postgres::PgSessionSetup::script(platform::db::oracle::Catalog()));
    // The server's default, 0.1, plans a cursor for its first tenth: a report that reads a
    // year of titles to the end took half as long again.
    EXPECT_EQ(server_test::scalar(*db, "SHOW cursor_tuple_fraction"), "1");
}

} // namespace
