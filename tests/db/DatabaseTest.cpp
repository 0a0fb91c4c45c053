#include "DbFixture.h"
#include "support/QtPrinters.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleError.h"

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// Makes the fixture's server the one that logins use, for one test.
class DefaultServer
{
public:
    explicit DefaultServer(session::Server *server) { session::Server::setDefault(server); }
    ~DefaultServer() { session::Server::setDefault(nullptr); }
};

QStringList ownLoginParams(const dbtest::DbFixture &fixture)
{
    return {QStringLiteral("SERVER NAME=") + QString::fromStdString(fixture.path()),
            QStringLiteral("USER NAME=proprio"), QStringLiteral("DEFAULT COMPANY=5")};
}

TEST(DatabaseTest, ParametersAreReadByNameWithoutRegardToCase)
{
    Database database(QStringLiteral("Params_Base"));
    database.setParamsText(QStringLiteral("LANGUAGE=2\nDEFAULT COMPANY=5\nEMPTY=\n"));
    EXPECT_EQ(database.params().size(), 3);
    EXPECT_EQ(database.paramValue(QStringLiteral("language")), QStringLiteral("2"));
    EXPECT_EQ(database.paramValue(QStringLiteral("Default Company")), QStringLiteral("5"));
    EXPECT_TRUE(database.hasParam(QStringLiteral("EMPTY")));
    EXPECT_FALSE(database.hasParam(QStringLiteral("MISSING")));
}

TEST(DatabaseTest, AdoptedSessionIsNeverOwned)
{
    dbtest::DbFixture fixture;
    {
        Database database(QStringLiteral("Data_Base"));
        database.setHandle(&fixture.session());
        Query query;
        query.sql().setText(QStringLiteral("select count(*) from app.pessoa"));
        query.open();
    }
    // The database object is gone; the session it adopted still works.
    EXPECT_NO_THROW(fixture.session().execute("select 1 from dual"));
}

TEST(DatabaseTest, LettingGoOfTheHandleClosesTheOpenQueries)
{
    dbtest::DbFixture fixture;
    Database database(QStringLiteral("Data_Base"));
    database.setHandle(&fixture.session());
    Query query;
    query.sql().setText(QStringLiteral("select codigo from app.pessoa"));
    query.open();
    database.setHandle(nullptr);
    EXPECT_FALSE(query.isActive());
    EXPECT_FALSE(database.isConnected());
}

TEST(DatabaseTest, WithoutAHandleItLogsInByItselfAndRunsTheAfterConnectHook)
{
    dbtest::DbFixture fixture;
    DefaultServer useFixture(&fixture.server());
    Database database(QStringLiteral("Data_Base"));
    database.setParams(ownLoginParams(fixture));
    QString companyAtConnect;
    database.afterConnect = [&](Database &db) {
        companyAtConnect = db.paramValue(QStringLiteral("DEFAULT COMPANY"));
        Query query; // queries of the hook run on the connection being set up
        query.sql().setText(QStringLiteral("select user from dual"));
        query.open();
        EXPECT_EQ(query.field(0).asString(), QStringLiteral("PROPRIO"));
    };
    Query query;
    query.sql().setText(QStringLiteral("select count(*) from app.pessoa"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 3);
    EXPECT_EQ(companyAtConnect, QStringLiteral("5"));
}

TEST(DatabaseTest, AFailingAfterConnectHookReachesTheCallerAndLeavesNoConnection)
{
    dbtest::DbFixture fixture;
    DefaultServer useFixture(&fixture.server());
    Database database(QStringLiteral("Data_Base"));
    database.setParams(ownLoginParams(fixture));
    database.afterConnect = [](Database &) { throw platform::Error("role refused"); };
    Query query;
    query.sql().setText(QStringLiteral("select 1 from dual"));
    EXPECT_THROW(query.open(), platform::Error);
    EXPECT_FALSE(database.isConnected());
}

TEST(DatabaseTest, LoginWithoutAServerIsAConnectError)
{
    Database database(QStringLiteral("Data_Base"));
    database.setParamsText(QStringLiteral("SERVER NAME=/nonexistent/talmo.db"));
    try {
        database.open();
        FAIL();
    } catch (const oracle::OracleError &error) {
        EXPECT_EQ(error.code(), 12154);
    }
}

} // namespace
