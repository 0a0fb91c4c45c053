/*
 * Checks where an exception ends up once guarded code throws it, and how the application object
 * owns its windows. guarded runs a callable at once, while guard wraps one for use as a slot;
 * either way the exception goes to the handler installed on the application, or to a default
 * message box when there is no handler or it cannot deal with the exception. A silent abort ends
 * without a trace. The fixture installs a recording handler, and the tests on absent applications
 * and on ownership do without the fixture because they need to control when an application exists.
 */
#include "platform/ui/ModuleApplication.h"
#include "platform/core/Error.h"
#include "platform/ui/Guard.h"

#include "support/QtPrinters.h"
#include "ui/MessageBoxWatcher.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Error;
using platform::SilentAbort;
using platform::ui::guard;
using platform::ui::guarded;
using platform::ui::ModuleApplication;

namespace {

class ModuleApplicationTest : public testing::Test
{
protected:
    ModuleApplicationTest()
    {
        // Messages collect in handled, so a test can tell an error that reached the handler from
        // one shown in a box.
        app.setExceptionHandler(
            [this](const Error &error) { handled << QString::fromStdString(error.message()); });
    }

    ModuleApplication app;
    QStringList handled;
};

TEST_F(ModuleApplicationTest, ErrorGoesToTheInstalledHandler)
{
    MessageBoxWatcher boxes;
    guarded([] { throw Error("Objeto de Custo inválido !"); });
    EXPECT_EQ(handled, QStringList { QStringLiteral("Objeto de Custo inválido !") });
    // An installed handler takes the place of the default box; the error is not reported twice.
    EXPECT_TRUE(boxes.seen().isEmpty());
}

TEST_F(ModuleApplicationTest, SilentAbortShowsNothingAndReachesNoHandler)
{
    MessageBoxWatcher boxes;
    guarded([] { throw SilentAbort(); });
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(boxes.seen().isEmpty());
}

TEST_F(ModuleApplicationTest, ForeignExceptionGoesToTheDefaultDisplay)
{
    MessageBoxWatcher boxes;
    // The handler takes only platform errors, so a standard exception passes it by and its what()
    // text is shown instead.
    guarded([] { throw std::runtime_error("disk full"); });
    EXPECT_TRUE(handled.isEmpty());
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("disk full"));
    EXPECT_EQ(boxes.seen()[0].buttons, QStringList { QStringLiteral("OK") });
}

TEST_F(ModuleApplicationTest, FailingHandlerHasItsOwnFailureShownByDefault)
{
    // This replaces the fixture's handler. Just one box follows, with the handler's own failure;
    // the text "first" is not shown by default as well.
    app.setExceptionHandler([](const Error &) { throw std::runtime_error("lookup failed"); });
    MessageBoxWatcher boxes;
    guarded([] { throw Error("first"); });
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("lookup failed"));
}

TEST_F(ModuleApplicationTest, HandlerThatAbortsSilentlyShowsNothing)
{
    // A handler may thus end the report by aborting: neither its abort nor the first error is
    // displayed.
    app.setExceptionHandler([](const Error &) { throw SilentAbort(); });
    MessageBoxWatcher boxes;
    guarded([] { throw Error("first"); });
    EXPECT_TRUE(boxes.seen().isEmpty());
}

TEST_F(ModuleApplicationTest, SignalBindingRoutesItsExceptionAndQtNeverSeesIt)
{
    QPushButton button;
    int runs = 0;
    // Qt does not support exceptions passing through its signal delivery, so the wrapper has to
    // catch them inside the slot.
    QObject::connect(&button, &QPushButton::clicked, &button, guard([&] {
        ++runs;
        throw Error("from a click");
    }));
    EXPECT_NO_THROW(button.click());
    // The count shows that the slot really ran, so the missing exception was caught and not merely
    // never thrown.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(handled, QStringList { QStringLiteral("from a click") });
}

TEST_F(ModuleApplicationTest, GuardedBindingReceivesTheSignalArguments)
{
    QPushButton button;
    button.setCheckable(true);
    QList<bool> received;
    QObject::connect(&button, &QPushButton::toggled, &button,
                     guard([&](bool checked) { received << checked; }));
    // Each click flips the checkable button, so the two clicks deliver true and then false through
    // the wrapper.
    button.click();
    button.click();
    EXPECT_EQ(received, (QList<bool> { true, false }));
}

TEST_F(ModuleApplicationTest, WindowDestroyedEarlierIsNotDeletedAgain)
{
    auto *window = app.createForm<QWidget>();
    // Deleting an owned window by hand must also take it off the application's list, or the
    // application would delete it a second time.
    delete window;
    EXPECT_TRUE(app.ownedObjects().isEmpty());
}

TEST_F(ModuleApplicationTest, MainWindowIsCreatedOnceAndStaysHidden)
{
    QWidget *mainWindow = app.mainWindow();
    EXPECT_EQ(app.mainWindow(), mainWindow);
    EXPECT_FALSE(mainWindow->isVisible());
}

TEST_F(ModuleApplicationTest, FlushDeletesObjectsWhoseDeletionWasDeferred)
{
    QPointer<QObject> released = new QObject;
    // deleteLater only posts an event, and no event loop runs here, so the object lives until the
    // flush delivers it. The QPointer turns null at that moment.
    released->deleteLater();
    ModuleApplication::flushDeferredDeletes();
    EXPECT_TRUE(released.isNull());
}

TEST(ModuleApplicationAbsentTest, ErrorGoesToTheDefaultDisplayWhileNoApplicationExists)
{
    // The test means something only while no application is alive, so it stops here if one is.
    ASSERT_EQ(ModuleApplication::instance(), nullptr);
    MessageBoxWatcher boxes;
    guarded([] { throw Error("no handler yet"); });
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("no handler yet"));
}

TEST(ModuleApplicationAbsentTest, ErrorGoesToTheDefaultDisplayUntilAHandlerIsInstalled)
{
    ModuleApplication app;
    MessageBoxWatcher boxes;
    guarded([] { throw Error("before DBSync"); });
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("before DBSync"));
}

TEST(ModuleApplicationOwnershipTest, OwnedWindowsAreDeletedWithTheApplicationInCreationOrder)
{
    // Declared outside the block because the destroyed handlers still append to it while app is
    // being torn down.
    QStringList deleted;
    {
        ModuleApplication app;
        auto *first = app.createForm<QWidget>();
        auto *second = app.createForm<QWidget>();
        QObject::connect(first, &QObject::destroyed, [&] { deleted << "first"; });
        QObject::connect(second, &QObject::destroyed, [&] { deleted << "second"; });
        EXPECT_EQ(app.ownedObjects(), (QList<QObject *> { first, second }));
    }
    // The first window created goes first, unlike local variables, which are destroyed in reverse.
    EXPECT_EQ(deleted, (QStringList { "first", "second" }));
    EXPECT_EQ(ModuleApplication::instance(), nullptr);
}

} // namespace
