// What one report run sends to its database must not grow with the rows it prints: on a demo
// database with ten times the titles, the same run sends the same statements and waits for
// the same round trips, but for the batches of rows its cursors fetch. On the server every
// statement that waits for its answer is a round trip over the network, so a statement per
// printed row makes a clerk one millisecond from the server wait minutes.
#include "HostTestSupport.h"
#include "host/HostedModule.h"
#include "host/ModuleLibrary.h"
#include "support/QtPrinters.h"
#include "support/server/ServerTestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using platform::db::session::Traffic;

constexpr int Titles = 4000;

// A batch report's output, as `talmo report` would be asked for it.
struct OutputCase
{
    const char *name;
    std::vector<std::string> words;
};

void PrintTo(const OutputCase &c, std::ostream *out)
{
    *out << c.name;
}

// The demo database on the engine under test: one with Titles titles, one with ten times as
// many, made once for the test process.
class DemoDatabases
{
public:
    explicit DemoDatabases(bool server)
    {
        for (int titles : { Titles, 10 * Titles }) {
            std::string location;
            if (server) {
                m_servers.push_back(std::make_unique<server_test::ServerTestDatabase>());
                location = m_servers.back()->uri();
            } else {
                location = m_dir.filePath(QStringLiteral("demo-%1.db").arg(titles)).toStdString();
            }
            const host_tests::Outcome made = host_tests::talmo(
                { "db", "init", "--db", location, "--demo", "--titles", std::to_string(titles) });
            if (made.status != 0)
                throw std::runtime_error("talmo db init: " + made.err);
            m_locations.push_back(location);
        }
        if (server)
            server_test::ensureLogin("TALMO");
    }

    const std::string &small() const { return m_locations.front(); }
    const std::string &large() const { return m_locations.back(); }

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<server_test::ServerTestDatabase>> m_servers;
    std::vector<std::string> m_locations;
};

class ReportTraffic : public testing::TestWithParam<OutputCase>
{
protected:
    void SetUp() override
    {
        const bool server = server_test::serverEngineSelected();
        if (server)
            SKIP_WITHOUT_TEST_CLUSTER();
        // The databases keep the role password's digest; the test gives it one rather than
        // letting the set-up generate one into the user's configuration.
        if (!qEnvironmentVariableIsSet("TALMO_ROLE_PASSWORD"))
            qputenv("TALMO_ROLE_PASSWORD", "TEST0ROLE0PASSWORD00000000000");
        static DemoDatabases made(server);
        databases = &made;
    }

    // What the run sent, counted at the session the host hands the module.
    Traffic reportOn(const std::string &location)
    {
        host::HostedModule hosted({ location, "TALMO", 1, 1, TALMO_MODULE_PATH });
        std::vector<std::string> words { "--company", "1",          "--from",      "2026-01-01",
                                         "--to",      "2026-12-31", "--base-date", "2026-12-31" };
        for (const std::string &word : GetParam().words)
            words.push_back(word == "FILE" ? dir.filePath(QStringLiteral("out")).toStdString()
                                           : word);
        std::vector<const char *> argv;
        for (const std::string &word : words)
            argv.push_back(word.c_str());
        std::FILE *out = std::tmpfile();
        std::FILE *err = std::tmpfile();
        const Traffic before = hosted.session().traffic();
        const int status = hosted.library().TalmoRunReport(int(argv.size()), argv.data(), out, err);
        const Traffic after = hosted.session().traffic();
        std::fclose(out);
        std::fclose(err);
        EXPECT_EQ(status, 0);
        return after - before;
    }

    DemoDatabases *databases = nullptr;
    QTemporaryDir dir;
};

TEST_P(ReportTraffic, DoesNotGrowWithTheRowsButForTheirFetches)
{
    const Traffic small = reportOn(databases->small());
    const Traffic large = reportOn(databases->large());
    EXPECT_EQ(large.statements - large.fetches, small.statements - small.fetches)
        << "statements besides fetches: " << small.statements - small.fetches << " for " << Titles
        << " titles";
    EXPECT_EQ(large.roundTrips - large.fetches, small.roundTrips - small.fetches)
        << "round trips besides fetches: " << small.roundTrips - small.fetches;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BatchOutputs, ReportTraffic, testing::Values(
    OutputCase{"Rows",        {"--rows"}},
    OutputCase{"Pdf",         {"--pdf", "FILE"}},
    OutputCase{"Spreadsheet", {"--xlsx", "FILE"}}),
    [](const testing::TestParamInfo<OutputCase> &row) { return std::string(row.param.name); });
// clang-format on

} // namespace
