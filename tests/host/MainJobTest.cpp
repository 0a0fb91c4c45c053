/*
 * Drives the command line without a subcommand in the test process, where it opens real Qt windows
 * and returns only once they are closed. Because talmo() blocks, whatever is to close a window has
 * to be in place before the call: closeReportWindowWhenShown() for runs that succeed, a
 * MessageBoxWatcher for runs that fail at start-up. Both note what they saw, and the test compares
 * it after the call returns. The start-up failures are a table of cases that run through one test
 * body.
 */
#include "HostTestSupport.h"
#include "erpdb/ScopedEnvironment.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "support/server/ServerTestDatabase.h"
#include "ui/MessageBoxWatcher.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using erpdb_tests::ScopedEnvironment;
using host_tests::talmo;

namespace {

// The main job as the ERP's main program runs it, in this process: the report window comes up
// from the loaded module and the user closes it.
class MainJobTest : public ::testing::Test
{
protected:
    // Closes the report window once it shows, noting its title and whether it was modal.
    void closeReportWindowWhenShown()
    {
        // The timer fires inside the event loop that talmo() runs, so this has to be called before
        // talmo().
        auto *timer = new QTimer(qApp);
        timer->setInterval(20);
        // The timer is also the context object, so the connection ends with it. The window is
        // recognised by its object name because its title changes with the language.
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (!window->isVisible()
                    || window->objectName() != QLatin1String("F_RTituloPagarObjetoCusto"))
                    continue;
                // Title and modality are read before close(), which lets the blocked talmo() call
                // go on to its end.
                title = window->windowTitle();
                modal = window->isModal();
                window->close();
                // deleteLater() because this code runs from the timer's own signal; deleting it
                // directly would destroy the sender while it is still emitting.
                timer->deleteLater();
                return;
            }
        });
        timer->start();
    }

    acceptance::ErpFixture erp{acceptance::ErpFixture::Alias::None};
    QString title;
    // Starts as false, which is also what the modeless test expects; there the title, empty until
    // a window is found, shows that one came up.
    bool modal = false;
};

TEST_F(MainJobTest, ShowsTheReportWindowModallyInTheChosenLanguage)
{
    closeReportWindowWhenShown();
    const auto outcome = talmo({"--db", erp.path(), "--lang", "en"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(title, QStringLiteral("Payable Titles by Cost Object"));
    EXPECT_TRUE(modal);
}

TEST_F(MainJobTest, ModelessTheHostLoopRunsUntilTheWindowCloses)
{
    closeReportWindowWhenShown();
    const auto outcome = talmo({"--db", erp.path(), "--modeless"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Without --lang the window has its Portuguese title; fromUtf8 keeps the accented letter
    // intact.
    EXPECT_EQ(title, QString::fromUtf8("Títulos a Pagar por Objeto de Custo"));
    EXPECT_FALSE(modal);
}

// A start-up failure on a display: launched from the desktop's menu there is no terminal to
// read, so a message window says why, in the chosen language; the terminal keeps its line.
struct StartFailureCase
{
    const char *name;
    bool onServer;
    std::vector<std::string> options; // besides --db
    // False removes the variable for the run; true leaves it as the test process has it.
    bool rolePasswordSet;
    const char *boxText;
    const char *reason; // a part of the box's reason and of the terminal's line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would print the raw bytes of the case.
void PrintTo(const StartFailureCase &c, std::ostream *out)
{
    *out << c.name;
}

// WithParamInterface rather than TestWithParam, because MainJobTest already derives from
// testing::Test and a second such base would be ambiguous.
class MainJobStartFailureTest : public MainJobTest,
                                public testing::WithParamInterface<StartFailureCase>
{
};

TEST_P(MainJobStartFailureTest, ShowsWhyInAMessageWindowAndOnTheTerminal)
{
    const StartFailureCase &c = GetParam();
    // Declared outside the branch so that the server database lives until the end of the test,
    // while db holds only its address.
    std::unique_ptr<server_test::ServerTestDatabase> server;
    std::string db = erp.path() + ".missing";
    if (c.onServer) {
        SKIP_WITHOUT_TEST_CLUSTER();
        server = std::make_unique<server_test::ServerTestDatabase>(server_test::erpTemplate());
        server_test::ensureLogin("TALMO");
        db = server->uri();
    }
    // An empty configuration folder, so that no settings file of the user can supply a role
    // password and hide the failure.
    QTemporaryDir config;
    ScopedEnvironment noSettings("XDG_CONFIG_HOME", config.path().toStdString());
    // Optional because the variable is overridden only in some cases, yet the override has to last
    // beyond the if statement.
    std::optional<ScopedEnvironment> noRolePassword;
    if (!c.rolePasswordSet)
        noRolePassword.emplace("TALMO_ROLE_PASSWORD", std::nullopt);
    std::vector<std::string> arguments { "--db", db };
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());

    MessageBoxWatcher boxes;
    const auto outcome = talmo(arguments);

    EXPECT_EQ(outcome.status, 1);
    // Exactly one newline means that the terminal gets one line, without further diagnostics.
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(boxes.seen().size(), 1);
    const MessageBoxWatcher::Seen &box = boxes.seen()[0];
    EXPECT_EQ(box.caption, "Talmo");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QString::fromUtf8(c.boxText));
    EXPECT_TRUE(box.informativeText.contains(QString::fromUtf8(c.reason)))
        << box.informativeText.toStdString();
    // The terminal line must contain the whole explanation of the box, not just the fragment given
    // in the case.
    EXPECT_TRUE(outcome.err.find(box.informativeText.toStdString()) != std::string::npos)
        << outcome.err;
}

// The name of each case becomes part of the test's name, so names must be unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Reasons, MainJobStartFailureTest,
    testing::Values(
        StartFailureCase {
            "MissingDatabaseFile", false, {}, true, "O Talmo não pôde ser iniciado.", "ORA-12154" },
        StartFailureCase { "MissingDatabaseFileInEnglish",
                           false,
                           { "--lang", "en" },
                           true,
                           "Talmo could not start.",
                           "does not exist" },
        StartFailureCase { "UnknownServerUser",
                           true,
                           { "--user", "NINGUEM", "--lang", "es" },
                           true,
                           "Talmo no pudo iniciarse.",
                           "NINGUEM" },
        StartFailureCase { "MissingRolePassword",
                           true,
                           { "--user", "TALMO" },
                           false,
                           "O Talmo não pôde ser iniciado.",
                           "the database role password is not set" }),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
