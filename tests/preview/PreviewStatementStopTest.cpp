// Closing the preview while its report's statement still runs, before the first page exists:
// the statement is interrupted (the session's interrupt(): sqlite3_interrupt on the file, the
// cancel request on a server), the window closes without an error, and nothing of it goes on
// running on the server. Runs on both engines (the server variant's names start "server:").
#include "framework/preview/TF_Preview.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/report/FieldText.h"
#include "platform/report/QueryPipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "platform/db/engines/postgres/PgConnection.h"
#include "support/erp/ErpFixture.h"
#include "support/server/ServerTestDatabase.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using framework::TF_Preview;

// A count over ten copies of the fixture's ten titles crossed: far longer than any test runs,
// so the preview comes back only when the statement is stopped.
const QString endlessCount = [] {
    QStringList tables;
    for (int i = 0; i < 10; ++i)
        tables << QStringLiteral("talmo_fin.titulo_pagar t%1").arg(i);
    return QStringLiteral("select count(*) as total from ") + tables.join(QStringLiteral(", "));
}();

// The statements of the test's database that run on the server, other than the asking one.
int runningOnTheServer(const std::string &uri)
{
    const std::string database
        = uri.substr(uri.rfind('/') + 1, uri.find('?', uri.rfind('/')) - uri.rfind('/') - 1);
    platform::db::postgres::PgConnection admin(*server_test::adminUri());
    return std::stoi(admin
                         .query("SELECT count(*) FROM pg_stat_activity WHERE datname = $1 "
                                "AND state = 'active' AND pid <> pg_backend_pid()",
                                { database })
                         .text(0, 0));
}

struct StopStep
{
    const char *name;
    std::function<void(TF_Preview &)> step;
};

class PreviewStatementStopTest : public testing::TestWithParam<StopStep>
{
protected:
    PreviewStatementStopTest()
        : pipeline(query)
    {
        query.sql().setText(endlessCount);
        report.setPipeline(&pipeline);
        report.printSettings().deviceType = QStringLiteral("Screen");
        report.detail()
            .add<platform::report::FieldText>(QStringLiteral("total"))
            ->setField(QStringLiteral("TOTAL"));
        app.setExceptionHandler([this](const platform::Error &error) {
            errors << QString::fromStdString(error.message());
        });
    }

    // The database comes once the test knows it can have one: the server variant skips
    // without a test cluster.
    void SetUp() override
    {
        if (onServer())
            SKIP_WITHOUT_TEST_CLUSTER();
        erp = std::make_unique<acceptance::ErpFixture>();
    }

    bool onServer() const { return server_test::serverEngineSelected(); }

    std::unique_ptr<acceptance::ErpFixture> erp;
    platform::ui::ModuleApplication app;
    platform::db::Query query;
    platform::report::QueryPipeline pipeline;
    platform::report::Report report;
    std::unique_ptr<TF_Preview> window = std::make_unique<TF_Preview>();
    QStringList errors;
};

TEST_P(PreviewStatementStopTest, StopsTheStatementAndClosesTheWindow)
{
    bool stepped = false;
    int runningBefore = -1;
    // Once the statement has run a while: the user's step, then a look at what it left.
    QTimer::singleShot(400, window.get(), [&] {
        stepped = true;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->ppViewer1->generatedPageCount(), 0) << "the statement still runs";
        if (onServer())
            runningBefore = runningOnTheServer(erp->path());
        GetParam().step(*window);
    });
    QTimer::singleShot(0, window.get(), [&] { window->activateWindow(); });
    window->Execute(report);

    EXPECT_TRUE(stepped);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(window->ppViewer1->generatedPageCount(), 0);
    if (onServer()) {
        EXPECT_EQ(runningBefore, 1) << "the report's statement ran on the server";
        EXPECT_EQ(runningOnTheServer(erp->path()), 0);
    }
}

const StopStep stopSteps[] = {
    { "Esc", [](TF_Preview &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); } },
    { "ExitButton", [](TF_Preview &window) { QTest::mouseClick(window.B_Sair, Qt::LeftButton); } },
    { "TitleBarClose", [](TF_Preview &window) { window.close(); } },
};

INSTANTIATE_TEST_SUITE_P(Steps, PreviewStatementStopTest, testing::ValuesIn(stopSteps),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
