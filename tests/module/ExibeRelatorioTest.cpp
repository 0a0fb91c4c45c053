/*
 * Checks the rule that a modal report window opens only while the local and server clocks are at
 * most three hours apart. The first test feeds fixed times to the comparison alone; the others
 * call ExibeRelatorio against a fixture session. Since a modal window blocks its caller, the
 * answer to it is queued before the call and recorded in flags that the test reads afterwards.
 * Modeless windows skip the clock check.
 */
#include "LoadedModule.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include "data/TDataModule_Library.h"
#include "module/ExibeRelatorio.h"
#include "module/Module.h"
#include "platform/core/Error.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using acceptance::ErpFixture;
using module::clocksTooFarApart;

namespace {

TEST(ClockCheckTest, ThreeHoursEitherWayPassAndAnyMoreIsRefused)
{
    const QDateTime server(QDate(2026, 12, 15), QTime(12, 0, 0));
    struct Case
    {
        qint64 localMinusServerMs;
        bool refused;
    };
    // The limit itself passes: 3 * 3600 * 1000 is 10,800,000 ms, and one millisecond more in
    // either direction is refused.
    const std::vector<Case> cases = {
        {0, false},
        {3 * 3600 * 1000, false},  // exactly 0.125 day behind passes
        {-3 * 3600 * 1000, false}, // and ahead
        {3 * 3600 * 1000 + 1, true},
        {-3 * 3600 * 1000 - 1, true},
        {3 * 3600 * 1000 + 5000, true},
        {-3 * 3600 * 1000 - 5000, true},
        {3LL * 86400 * 1000, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clocksTooFarApart(server, server.addMSecs(c.localMinusServerMs)), c.refused)
            << c.localMinusServerMs;
}

// Holds the loaded module and the session its database uses. The library is declared first, so the
// session is destroyed before the library is unloaded.
class ExibeRelatorioTest : public ::testing::Test
{
protected:
    ExibeRelatorioTest()
    {
        // Gives the module the fixture's session directly, without going through DBSync.
        module::Module::instance().dataModule().Database1.setHandle(&erp.session());
    }
    // Runs before the members are destroyed, so the module releases its objects while the session
    // and the library are still there.
    ~ExibeRelatorioTest() override { library.LibExit(); }

    // The local clock, set this many seconds away from the server's.
    module::LocalClock localClockAwayBy(qint64 seconds)
    {
        return [seconds] { return QDateTime::currentDateTime().addSecs(seconds); };
    }
    // Answers whatever modal window comes up next: the report window closes, the warning is
    // recorded and dismissed.
    void answerNextModal()
    {
        // The timer fires in the event loop of the modal window, which is why this is called
        // before ExibeRelatorio.
        QTimer::singleShot(0, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *window = qobject_cast<platform::ui::Window *>(modal); window == shown) {
                shownModally = true;
                window->done(0);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                warning = box->text()
                    == QStringLiteral("Data/hora do servidor é muito diferente do computador local.");
                box->close();
            }
        });
    }

    LoadedModule library;
    ErpFixture erp{ErpFixture::Alias::None};
    // Turns null when the window is destroyed, which is how the tests see that ExibeRelatorio
    // deleted it.
    QPointer<platform::ui::Window> shown;
    bool shownModally = false;
    bool warning = false;
};

TEST_F(ExibeRelatorioTest, ModalWindowOpensWithinThreeHoursAndIsDestroyedAfterwards)
{
    // 10795 seconds is five less than three hours. The margin allows for the time that passes
    // between the readings of the two clocks.
    for (qint64 seconds : {-10795, 0, 10795}) {
        shown = new platform::ui::Window;
        shownModally = warning = false;
        answerNextModal();
        module::ExibeRelatorio(shown, true, localClockAwayBy(seconds));
        EXPECT_TRUE(shownModally) << seconds;
        EXPECT_FALSE(warning) << seconds;
        EXPECT_TRUE(shown.isNull()) << seconds;
    }
}

TEST_F(ExibeRelatorioTest, ModalWindowIsRefusedBeyondThreeHoursEitherWay)
{
    // Five seconds beyond the limit of 10800. The window is still destroyed, although it was never
    // shown.
    for (qint64 seconds : {-10805, 10805}) {
        shown = new platform::ui::Window;
        shownModally = warning = false;
        answerNextModal();
        module::ExibeRelatorio(shown, true, localClockAwayBy(seconds));
        EXPECT_FALSE(shownModally) << seconds;
        EXPECT_TRUE(warning) << seconds;
        EXPECT_TRUE(shown.isNull()) << seconds; // destroyed unshown
    }
}

TEST_F(ExibeRelatorioTest, TheServerClockMovesWithTheSessionOffset)
{
    // Moves the server's clock three days while the local one stays true, so the difference is 72
    // hours.
    erp.session().setClockOffset(std::chrono::hours(24 * 3));
    shown = new platform::ui::Window;
    answerNextModal();
    module::ExibeRelatorio(shown, true, module::systemClock);
    EXPECT_TRUE(warning);
    EXPECT_FALSE(shownModally);
}

TEST_F(ExibeRelatorioTest, ModelessWindowShowsAtOnceWhateverTheClocks)
{
    erp.session().setClockOffset(std::chrono::hours(24 * 3));
    // A local variable will do here, because a modeless window is not deleted by the call.
    platform::ui::Window window;
    module::ExibeRelatorio(&window, false, module::systemClock);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
}

TEST_F(ExibeRelatorioTest, UnreadableServerClockLeavesTheWindowUnshown)
{
    data::TDataModule_Library &dataModule = module::Module::instance().dataModule();
    // Without a handle, and with a path that does not exist, reading the server's time has to
    // fail. The window must survive the exception, as it is inspected afterwards.
    dataModule.Database1.setHandle(nullptr);
    dataModule.Database1.setParamsText(QStringLiteral("SERVER NAME=/nonexistent/erp.db"));
    platform::ui::Window window;
    EXPECT_THROW(module::ExibeRelatorio(&window, true, module::systemClock), platform::Error);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
