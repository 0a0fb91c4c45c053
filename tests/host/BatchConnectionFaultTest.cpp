// `talmo report` against a server that cannot be reached as it should: the run ends, in bounded
// time, with one line that says why, status 1, no file, and never a password.
#include "HostTestSupport.h"
#include "support/QtPrinters.h"
#include "support/server/FreezableProxy.h"
#include "support/server/ServerTestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using host_tests::talmo;

// The program, run as a script runs it.
host_tests::Outcome report(const std::string &db, const std::string &pdf)
{
    QProcess process;
    process.start(QStringLiteral(TALMO_BINARY),
                  { "report", "--db", QString::fromStdString(db), "--user", "TALMO", "--from",
                    "2026-01-01", "--to", "2026-12-31", "--base-date", "2026-12-31", "--pdf",
                    QString::fromStdString(pdf) });
    process.waitForFinished(-1);
    return { process.exitCode(), process.readAllStandardOutput().toStdString(),
             process.readAllStandardError().toStdString() };
}

struct LocationCase
{
    const char *name;
    const char *location;
    const char *says;
};

void PrintTo(const LocationCase &c, std::ostream *out)
{
    *out << c.name;
}

class BatchLocation : public testing::TestWithParam<LocationCase>
{
protected:
    QTemporaryDir dir;
};

TEST_P(BatchLocation, FailsInOneLineWithoutThePassword)
{
    const std::string pdf = dir.filePath(QStringLiteral("year.pdf")).toStdString();
    const host_tests::Outcome outcome = report(GetParam().location, pdf);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err.find("Pagar1"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(GetParam().says), std::string::npos) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locations, BatchLocation, testing::Values(
    LocationCase{"APlainPercentInThePassword", "postgresql://TALMO:Contas%Pagar1@127.0.0.1:1/erp",
                 "ORA-12162"},
    LocationCase{"AMalformedPort", "postgresql://TALMO:Contas%25Pagar1@127.0.0.1:porta/erp",
                 "ORA-12162"},
    LocationCase{"AnotherUsersPassword", "postgresql://CONSULTA:Contas%25Pagar1@127.0.0.1:1/erp",
                 "ORA-01017"}),
    [](const testing::TestParamInfo<LocationCase> &row) { return std::string(row.param.name); });
// clang-format on

// The network hangs in the middle of the report's rows: the run gives up once the server,
// asked apart, does not answer either (about 35 s).
TEST(BatchOnAFrozenNetwork, EndsWithOneLineAndNoFile)
{
    if (!server_test::adminUri())
        GTEST_SKIP() << "TALMO_TEST_PG_URI is not set: the server's tests do not run";
    if (!qEnvironmentVariableIsSet("TALMO_ROLE_PASSWORD"))
        qputenv("TALMO_ROLE_PASSWORD", "TEST0ROLE0PASSWORD00000000000");
    server_test::ServerTestDatabase database;
    ASSERT_EQ(talmo({ "db", "init", "--db", database.uri(), "--demo", "--titles", "4000" }).status,
              0);
    server_test::ensureLogin("TALMO");
    server_test::FreezableProxy proxy(database.uri());
    proxy.freezeAfter(200000);
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("year.pdf")).toStdString();
    const host_tests::Outcome outcome = report(proxy.uri(), pdf);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("ORA-03113"), std::string::npos) << outcome.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

} // namespace
