/*
 * Checks a flat tool button that can be run by mouse or accelerator without taking the focus from
 * the control being edited. The fixture connects the button and a menu item with the Esc shortcut
 * to the same counter, so runs tells how often the action ran by either way. The tests send keys
 * to the focused edit, as a user would while typing, and disable the button to see which ways
 * remain.
 */
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/Window.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::ContextMenu;
using platform::ui::SpeedButton;
using platform::ui::Window;

namespace {

// An edit with the focus and the exit button "&Sair", also reachable through the window's
// menu item with Esc, both running one handler.
class SpeedButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        button = new SpeedButton(&window);
        button->setText("&Sair");
        button->move(0, 40);
        edit = new QLineEdit(&window);
        auto *menu = new ContextMenu(&window);
        // The menu item bears the same "&Sair" as the button, so Alt+S must still run the action
        // exactly once.
        QAction *exitItem = menu->addItem("Sair1", "&Sair", Qt::Key_Escape);
        window.setPopupMenu(menu);
        QObject::connect(button, &SpeedButton::clicked, [this] { ++runs; });
        QObject::connect(exitItem, &QAction::triggered, [this] { ++runs; });
        showActive(&window);
        focusByTab(edit);
    }

    Window window;
    SpeedButton *button = nullptr;
    QLineEdit *edit = nullptr;
    int runs = 0;
};

TEST_F(SpeedButtonTest, AltWithTheAcceleratorClicksTheButtonAtOnce)
{
    QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(runs, 1);
}

TEST_F(SpeedButtonTest, PressingTheButtonLeavesTheFocusInTheControl)
{
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(SpeedButtonTest, DisabledButtonRefusesClicksAndItsAccelerator)
{
    // Disabling the button blocks its mouse click and its accelerator alike, but not the menu
    // item, which has its own enabled state.
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(runs, 0);
}

TEST_F(SpeedButtonTest, DisabledButtonsMenuShortcutStillRuns)
{
    button->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(runs, 1);
}

TEST_F(SpeedButtonTest, HintIsShownOnlyWhileHintsAreOn)
{
    button->setHint("Fechar a tela");
    EXPECT_EQ(button->toolTip(), QStringLiteral("Fechar a tela"));
    // Turning hints off empties the tool tip but keeps the stored hint text.
    button->setShowHint(false);
    EXPECT_EQ(button->toolTip(), QString());
    EXPECT_EQ(button->hint(), QStringLiteral("Fechar a tela"));
}

TEST_F(SpeedButtonTest, ButtonIsFlatWithItsGlyphAboveTheCaption)
{
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Without a focus policy of its own, the button leaves the focus in the edit when pressed.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

} // namespace
