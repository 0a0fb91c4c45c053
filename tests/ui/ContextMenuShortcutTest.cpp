/*
 * Checks which popup menu answers a shortcut key when controls are nested. Each test builds a
 * MenuWindow, focuses one of its edits and sends a key. The window records the names of the
 * triggered items, and these tell which menu took the key. The menus share some keys on purpose,
 * so that the order of the search shows in the result.
 */
#include "platform/ui/ContextMenu.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Window.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::ContextMenu;
using platform::ui::Window;

namespace {

// A window (menu: Esc, F3) holding a panel (menu: Esc) that holds an edit (menu: F3, Enter),
// and a second edit straight on the window without a menu of its own.
class MenuWindow : public Window
{
public:
    MenuWindow()
        : panel(new QWidget(this))
        , inner(new QLineEdit(panel))
        , outer(new QLineEdit(this))
    {
        // Without a layout both the panel and this edit would start in the window's top left
        // corner and overlap.
        outer->move(0, 60);
        auto *windowMenu = new ContextMenu(this);
        watch(windowMenu->addItem("windowEsc", "Sair", Qt::Key_Escape));
        watch(windowMenu->addItem("windowF3", "Localizar", Qt::Key_F3));
        setPopupMenu(windowMenu);

        // The window is the parent of all three menus; assign() ties a menu to its control
        // separately, which lets one menu serve several.
        auto *panelMenu = new ContextMenu(this);
        watch(panelMenu->addItem("panelEsc", "Cancela", Qt::Key_Escape));
        ContextMenu::assign(panel, panelMenu);

        editMenu = new ContextMenu(this);
        watch(editMenu->addItem("editF3", "Pesquisar", Qt::Key_F3));
        watch(editMenu->addItem("editEnter", "Localizar", Qt::Key_Return));
        ContextMenu::assign(inner, editMenu);
    }

    QWidget *panel;
    QLineEdit *inner;
    QLineEdit *outer;
    ContextMenu *editMenu;
    QStringList triggered;

private:
    // Appends in the order of triggering, so a key that set off two items would leave two names.
    void watch(QAction *action)
    {
        connect(action, &QAction::triggered, this,
                platform::ui::guard([this, action] { triggered << action->objectName(); }));
    }
};

// One key press: inInnerEdit picks the edit inside the panel or the one straight on the window,
// and expected lists every item that must fire, empty for none.
struct ShortcutCase
{
    const char *why;
    bool inInnerEdit;
    Qt::Key key;
    QStringList expected;
};

TEST(ContextMenuShortcutTest, FirstMenuWithTheKeyFromTheFocusedControlOutwardsTakesIt)
{
    const ShortcutCase cases[] = {
        { "the edit's own menu comes first", true, Qt::Key_F3, { "editF3" } },
        { "the edit's menu lacks Esc: its container's menu has it",
          true,
          Qt::Key_Escape,
          { "panelEsc" } },
        { "Enter is a shortcut like any other key", true, Qt::Key_Return, { "editEnter" } },
        { "the keypad's Enter is the same key", true, Qt::Key_Enter, { "editEnter" } },
        { "outside the panel only the window's menu applies",
          false,
          Qt::Key_Escape,
          { "windowEsc" } },
        { "the window's menu serves every control without one", false, Qt::Key_F3, { "windowF3" } },
        { "a key no menu has goes to the control", false, Qt::Key_Return, {} },
    };
    for (const ShortcutCase &c : cases) {
        SCOPED_TRACE(c.why);
        // A new window for each case starts with an empty record and the focus not yet moved.
        MenuWindow window;
        showActive(&window);
        QLineEdit *control = c.inInnerEdit ? window.inner : window.outer;
        focusByTab(control);
        QTest::keyClick(control, c.key);
        // Compares the whole list: F3 in the inner edit must give editF3 alone, although the
        // window's menu has F3 too.
        EXPECT_EQ(window.triggered, c.expected);
    }
}

TEST(ContextMenuShortcutTest, DisabledItemLetsTheSearchGoOnOutwards)
{
    MenuWindow window;
    showActive(&window);
    focusByTab(window.inner);
    // Item 0 is editF3, the first one added. The panel's menu has no F3, so the search should pass
    // it and end at windowF3.
    window.editMenu->actions().at(0)->setEnabled(false);
    QTest::keyClick(window.inner, Qt::Key_F3);
    EXPECT_EQ(window.triggered, QStringList { "windowF3" });
}

TEST(ContextMenuShortcutTest, KeyTakenByAMenuNeverReachesTheControl)
{
    MenuWindow window;
    showActive(&window);
    focusByTab(window.inner);
    // A QLineEdit emits returnPressed when Enter reaches it, so a count of zero shows that the
    // menu kept the key.
    QSignalSpy returns(window.inner, &QLineEdit::returnPressed);
    QTest::keyClick(window.inner, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 0);
}

TEST(ContextMenuShortcutTest, RightClickShowsTheControlsMenuAndMenusMayBeShared)
{
    MenuWindow window;
    showActive(&window);
    // Gives the inner edit's menu to the outer edit as well; both must then report the same menu.
    ContextMenu::assign(window.outer, window.editMenu);
    EXPECT_EQ(ContextMenu::of(window.outer), window.editMenu);
    EXPECT_EQ(ContextMenu::of(window.inner), window.editMenu);

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 window.outer->mapToGlobal(QPoint(2, 2)));
    // sendEvent returns once the event is handled, so the next check also needs the menu to open
    // without waiting for a choice.
    QCoreApplication::sendEvent(window.outer, &rightClick);
    EXPECT_TRUE(window.editMenu->isVisible());
    // Closes the popup before the window that owns it goes away.
    window.editMenu->hide();
}

TEST(ContextMenuShortcutTest, ControlWithoutAMenuHasNone)
{
    // With no parent either, the search outwards has nowhere to go and must end in null.
    QLineEdit edit;
    EXPECT_EQ(ContextMenu::of(&edit), nullptr);
    EXPECT_EQ(ContextMenu::actionForKey(&edit, QKeyCombination(Qt::Key_Escape)), nullptr);
}

} // namespace
