// The faults of a network and a server, met by a session on the server engine: the statement
// that meets a lost connection says so (ORA-03113), in bounded time even when the network hangs
// without an error, and the next statement works on a new connection.
#include "ServerSessionFixture.h"
#include "platform/db/OpenSession.h"

#include "erpdb/postgres/CreateServerDatabase.h"
#include "erpdb/sqlite/ErpServer.h"
#include "platform/db/engines/postgres/PgConnection.h"
#include "support/server/FreezableProxy.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace server_test {
namespace {

using platform::db::session::Session;

// A fault of the network between the session and the server, and how it ends.
struct NetworkFault
{
    const char *name;
    void (*fault)(FreezableProxy &);
    void (*mended)(FreezableProxy &);
};

void PrintTo(const NetworkFault &c, std::ostream *out)
{
    *out << c.name;
}

class ConnectionFault : public ServerSessionFixture,
                        public testing::WithParamInterface<NetworkFault>
{
protected:
    std::unique_ptr<Session> openAt(const std::string &uri)
    {
        std::unique_ptr<Session> session = platform::db::openSession(uri, "TALMO", erpdb::server());
        session->execute(std::string("SET ROLE TALMO_USER IDENTIFIED BY ") + RolePassword);
        return session;
    }
};

TEST_P(ConnectionFault, SaysSoAndTheNextStatementReconnects)
{
    FreezableProxy proxy(m_database->uri());
    const auto session = openAt(proxy.uri());
    EXPECT_EQ(rows(*session, "select 1 from dual"), "1");
    GetParam().fault(proxy);
    EXPECT_EQ(errorOf([&] { rows(*session, "select 1 from dual"); }).code, 3113);
    GetParam().mended(proxy);
    EXPECT_EQ(rows(*session, "select count(*) from talmo_fin.titulo_pagar"), "0");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Network, ConnectionFault, testing::Values(
    NetworkFault{"Cut", [](FreezableProxy &p) { p.cut(); }, [](FreezableProxy &) {}},
    // The connection stays open and nothing comes back: the wait ends once the server, asked
    // apart, does not answer either (about 35 s).
    NetworkFault{"Frozen", [](FreezableProxy &p) { p.freeze(); },
                 [](FreezableProxy &p) { p.thaw(); }}),
    [](const testing::TestParamInfo<NetworkFault> &row) { return std::string(row.param.name); });
// clang-format on

// A server of the test's own, restarted as a server is overnight.
class RestartedServer : public ServerSessionFixture
{
protected:
    void SetUp() override
    {
        if (!adminUri())
            GTEST_SKIP() << "TALMO_TEST_PG_URI is not set: the server's tests do not run";
        setenv("TALMO_ROLE_PASSWORD", RolePassword, 0);
        // The server runs as its own user, which must reach the folder.
        QFile::setPermissions(m_dir.path(),
                              QFile::permissions(m_dir.path()) | QFile::ReadOther | QFile::ExeOther
                                  | QFile::ReadGroup | QFile::ExeGroup);
        m_admin = cluster("start");
        erpdb::postgres::createServerDatabase(m_admin);
        platform::db::postgres::PgConnection(m_admin).execute(
            "CREATE ROLE \"TALMO\" LOGIN NOINHERIT IN ROLE \"TALMO_USER\"");
    }
    void TearDown() override
    {
        if (!m_admin.empty())
            cluster("stop");
    }

    std::string cluster(const QString &command)
    {
        QProcess script;
        script.start(QStringLiteral(TALMO_SOURCE_DIR "/scripts/pg-cluster.sh"),
                     { command, m_dir.filePath(QStringLiteral("cluster")) });
        script.waitForFinished(60000);
        if (script.exitCode() != 0)
            throw std::runtime_error("pg-cluster.sh " + command.toStdString() + ": "
                                     + script.readAllStandardError().toStdString());
        return script.readAllStandardOutput().trimmed().toStdString();
    }

    QTemporaryDir m_dir;
    std::string m_admin;
};

TEST_F(RestartedServer, OneStatementSaysSoAndTheNextWorksWithWhatTheSessionHeld)
{
    const auto session
        = platform::db::openSession(uriOf(m_admin, "postgres"), "TALMO", erpdb::server());
    session->execute(std::string("SET ROLE TALMO_USER IDENTIFIED BY ") + RolePassword);
    session->execute("BEGIN TALMO.SET_NLS_PARAMETERS; TALMO.PKG_TALMO.SET_EMPRESA(7); END;");
    cluster("restart");
    EXPECT_EQ(errorOf([&] { rows(*session, "select 1 from dual"); }).code, 3113);
    EXPECT_EQ(rows(*session, "select TALMO.PKG_TALMO.GET_EMPRESA || ' ' || to_char(1.5) from dual"),
              "7 1,5");
}

} // namespace
} // namespace server_test
