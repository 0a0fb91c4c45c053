// While a statement waits for the server, the windows keep painting, a small window says so
// after a moment, and Esc in it stops the statement.
#include "platform/ui/DatabaseWait.h"
#include "platform/db/session/Session.h"
#include "platform/i18n/InterfaceLanguage.h"

#include "support/QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::db::session::Cursor;
using platform::db::session::Session;
using platform::i18n::Language;
using platform::ui::DatabaseWait;

// A session whose statement waits until it is interrupted, calling the wait handler as the
// server engine does.
class WaitingSession : public Session
{
public:
    const std::string &user() const override { return m_user; }
    void setClockOffset(std::chrono::seconds) override { }
    std::unique_ptr<Cursor> execute(std::string_view, const platform::db::session::Binds &) override
    {
        return nullptr;
    }
    platform::db::session::Traffic traffic() const override { return {}; }
    void interrupt() override { interrupted = true; }

    // Waits as a statement on a frozen network does, for at most `limit`.
    std::chrono::milliseconds wait(std::chrono::milliseconds limit)
    {
        std::chrono::milliseconds waited { 0 };
        while (!interrupted && waited < limit) {
            QTest::qSleep(50);
            waited += 50ms;
            DatabaseWait::onWait(*this, waited);
        }
        return waited;
    }

    bool interrupted = false;

private:
    std::string m_user = "TALMO";
};

QProgressDialog *waitWindow()
{
    return qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
}

struct LanguageCase
{
    const char *name;
    Language language;
    QString text;
};

void PrintTo(const LanguageCase &c, std::ostream *out)
{
    *out << c.name;
}

class DatabaseWaitWindow : public testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override { platform::i18n::setInterfaceLanguage(Language::Portuguese); }
};

TEST_P(DatabaseWaitWindow, ShowsAfterAMomentAndEscStopsTheStatement)
{
    platform::i18n::setInterfaceLanguage(GetParam().language);
    WaitingSession session;
    QString shownText;
    bool shownEarly = false;
    QTimer esc;
    esc.setInterval(10);
    QObject::connect(&esc, &QTimer::timeout, [&] {
        if (QProgressDialog *window = waitWindow(); window && window->isVisible()) {
            shownText = window->findChild<QLabel *>()->text();
            QTest::keyClick(window, Qt::Key_Escape);
        }
    });
    esc.start();
    session.wait(DatabaseWait::ShowAfter - 100ms);
    shownEarly = waitWindow() != nullptr;
    session.wait(10s);
    EXPECT_FALSE(shownEarly);
    EXPECT_TRUE(session.interrupted);
    EXPECT_EQ(shownText, GetParam().text);
    // Once the waits stop, the window goes.
    EXPECT_TRUE(QTest::qWaitFor([] { return waitWindow() == nullptr; }));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Languages, DatabaseWaitWindow, testing::Values(
    LanguageCase{"Portuguese", Language::Portuguese,
                 QStringLiteral("Aguardando a resposta do servidor do banco de dados…")},
    LanguageCase{"English", Language::English,
                 QStringLiteral("Waiting for the database server to answer…")}),
    [](const testing::TestParamInfo<LanguageCase> &row) { return std::string(row.param.name); });
// clang-format on

// A window that its user may close while its statement runs: no wait window comes between the
// user and it, and the statement stops once the window says it was stopped.
TEST(DatabaseWaitStoppable, NoWaitWindowShowsAndTheStatementStopsOnceTheWindowIsStopped)
{
    WaitingSession session;
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    bool stopped = false;
    const DatabaseWait::Stoppable stoppable([&] { return stopped; });
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] { stopped = true; });
    // The user types while the statement runs, well after a wait window would have shown.
    QTimer::singleShot(DatabaseWait::ShowAfter + 300ms, &edit, [&] {
        EXPECT_EQ(waitWindow(), nullptr);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &enter);
    });
    session.wait(10s);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(session.interrupted);
    EXPECT_EQ(waitWindow(), nullptr);
}

} // namespace
