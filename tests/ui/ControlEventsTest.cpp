/*
 * Checks the focus and key signals that ControlEvents gives for a control, using two line edits in
 * one shown window. SetUp leaves the focus in the first edit, and the tests then move it, swap
 * windows or send keys while spies or connected lambdas record what arrives. Errors thrown in
 * guarded handlers end up in the handled list through the application's exception handler.
 */
#include "platform/ui/ControlEvents.h"
#include "platform/core/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModuleApplication.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::Error;
using platform::ui::ControlEvents;
using platform::ui::guard;
using platform::ui::ModuleApplication;

namespace {

class ControlEventsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any control exists, so an error raised while the window is being shown is
        // recorded too.
        app.setExceptionHandler(
            [this](const Error &e) { handled << QString::fromStdString(e.message()); });
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        second->move(0, 30);
        showActive(&window);
        focusByTab(first);
    }

    ModuleApplication app;
    QWidget window;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    QStringList handled;
};

TEST_F(ControlEventsTest, EnterAndExitFollowTheFocusBetweenControls)
{
    QSignalSpy firstExits(ControlEvents::of(first), &ControlEvents::exited);
    QSignalSpy secondEnters(ControlEvents::of(second), &ControlEvents::entered);
    focusByTab(second);
    EXPECT_EQ(firstExits.count(), 1);
    EXPECT_EQ(secondEnters.count(), 1);
}

TEST_F(ControlEventsTest, SwitchingToAnotherWindowIsNoExit)
{
    QSignalSpy exits(ControlEvents::of(first), &ControlEvents::exited);
    QSignalSpy enters(ControlEvents::of(first), &ControlEvents::entered);
    QWidget other;
    // Qt also sends focus-out and focus-in events when the active window changes. Neither may
    // count as leaving or entering the control, so both spies must stay at zero after the round
    // trip.
    showActive(&other);
    showActive(&window);
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(enters.count(), 0);
}

TEST_F(ControlEventsTest, ExitHandlerThatTakesTheFocusBackLeavesTheOtherControlUntouched)
{
    // The handler takes the focus back before it throws; guard() then passes the error on to the
    // application's handler instead of letting it unwind through Qt's signal code.
    QObject::connect(ControlEvents::of(first), &ControlEvents::exited, first, guard([this] {
                         first->setFocus();
                         throw Error("Objeto de Custo inválido !");
                     }));
    QSignalSpy secondEnters(ControlEvents::of(second), &ControlEvents::entered);
    QSignalSpy secondExits(ControlEvents::of(second), &ControlEvents::exited);
    focusByTab(second);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(secondEnters.count(), 0);
    EXPECT_EQ(secondExits.count(), 0);
    EXPECT_EQ(handled, QStringList { QStringLiteral("Objeto de Custo inválido !") });
}

TEST_F(ControlEventsTest, KeyDownIsSeenBeforeTheControlAndTheKeyGoesOn)
{
    // The starting value tells a handler that never ran from one that saw an empty box.
    QString textAtKeyDown = "unset";
    QList<int> keys;
    QObject::connect(ControlEvents::of(first), &ControlEvents::keyDown,
                     [&](int key, Qt::KeyboardModifiers) {
                         keys << key;
                         textAtKeyDown = first->text();
                     });
    QTest::keyClick(first, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(first, 'a');
    // The modifier's own key goes down first, as on a keyboard.
    EXPECT_EQ(keys, (QList<int> { Qt::Key_Shift, Qt::Key_F3, Qt::Key_A }));
    EXPECT_EQ(textAtKeyDown, QString());
    EXPECT_EQ(first->text(), QStringLiteral("a"));
}

TEST_F(ControlEventsTest, OneEventsObjectPerControl)
{
    // Repeated calls return the same object, so handlers and spies connected through separate of()
    // calls watch one source.
    EXPECT_EQ(ControlEvents::of(first), ControlEvents::of(first));
    EXPECT_TRUE(ControlEvents::of(first)->isInside());
    EXPECT_FALSE(ControlEvents::of(second)->isInside());
}

} // namespace
