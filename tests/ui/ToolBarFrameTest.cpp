/*
 * Checks the geometry of a toolbar frame that sits at the top of its window and lays out the
 * controls added to it. Each test builds a plain window of a given size, adds the frame and shows
 * the window before measuring, so that the layout has settled. Inner pieces are found by object
 * name.
 */
#include "platform/ui/ToolBarFrame.h"
#include "platform/ui/SpeedButton.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <gtest/gtest.h>

using platform::ui::SpeedButton;
using platform::ui::ToolBarFrame;

namespace {

// Searches at any depth and gives null for an unknown name; the callers use the result unchecked,
// so a renamed piece crashes the test.
QWidget *child(const QWidget &parent, const char *name)
{
    return parent.findChild<QWidget *>(name);
}

TEST(ToolBarFrameTest, FramePiecesStandAtTheTopOfTheWindow)
{
    QWidget window;
    window.resize(398, 210);
    auto *frame = new ToolBarFrame(&window);
    showActive(&window);
    EXPECT_EQ(frame->objectName(), QStringLiteral("Panel_ToolBar"));
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 398, 37));
    EXPECT_EQ(child(window, "Panel_TopToolBar")->geometry(), QRect(0, 0, 398, 5));
    // The bar covers rows 5 to 34 and the bevel starts at 34, so they share one row; 34 + 3 gives
    // the full height of 37.
    EXPECT_EQ(child(window, "ToolBar1")->geometry(), QRect(0, 5, 398, 30));
    EXPECT_EQ(child(window, "Bevel_Panel")->geometry(), QRect(0, 34, 398, 3));
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(ToolBarFrameTest, FrameKeepsTheWidthOfItsWindow)
{
    QWidget window;
    window.resize(398, 210);
    auto *frame = new ToolBarFrame(&window);
    showActive(&window);
    // The window grows after it is shown, so the frame has to follow later resizes too.
    window.resize(600, 300);
    EXPECT_EQ(frame->width(), 600);
    EXPECT_EQ(child(window, "ToolBar1")->width(), 600);
}

TEST(ToolBarFrameTest, ControlsStandLeftToRightAndHiddenOnesTakeNoRoom)
{
    QWidget window;
    window.resize(481, 199);
    auto *frame = new ToolBarFrame(&window);
    QList<SpeedButton *> buttons;
    for (const char *caption : { "&Visualiza", "&Imprime", "E&xportar", "&Sair" }) {
        auto *button = new SpeedButton;
        button->setText(caption);
        button->setFixedSize(65, 26);
        frame->addControl(button);
        buttons << button;
    }
    // Hiding the third button closes its place: the fourth stands at 2 × 65 = 130, not 195, and
    // the gap follows at 195.
    buttons[2]->hide();
    frame->addGap("ToolButton1", 8);
    showActive(&window);
    EXPECT_EQ(buttons[0]->x(), 0);
    EXPECT_EQ(buttons[1]->x(), 65);
    EXPECT_EQ(buttons[3]->x(), 130);
    EXPECT_EQ(child(window, "ToolButton1")->x(), 195);
    EXPECT_EQ(child(window, "ToolButton1")->width(), 8);
}

} // namespace
