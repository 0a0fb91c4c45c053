/*
 * Checks how a window previews keys, moves focus between controls, answers close requests and
 * reports errors thrown by its overrides. A window subclass with two line edits records what its
 * hooks see, and its public flags let a test make a hook refuse or throw. The fixture shows that
 * window with focus in the first edit and collects routed error messages in a list, so a test sets
 * a flag, sends a key or a close, then compares text, visibility and messages.
 */
#include "platform/ui/Window.h"
#include "platform/core/Error.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/ModuleApplication.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::Error;
using platform::ui::ControlEvents;
using platform::ui::ModuleApplication;
using platform::ui::Window;

namespace {

// A window that records what its key preview saw, and when.
class PreviewWindow : public Window
{
public:
    PreviewWindow()
        : first(new QLineEdit(this))
        , second(new QLineEdit(this))
    {
        first->setObjectName("first");
        second->setObjectName("second");
        // Both edits start at the parent's origin, so the second is moved down to keep it from
        // covering the first.
        second->move(0, 30);
        setKeyPreview(true);
    }

    QLineEdit *first;
    QLineEdit *second;
    QStringList previewed;
    QString textWhenPreviewed;
    QString keyToUseUp;
    bool failPreview = false;
    bool allowClose = true;
    bool failCloseQuery = false;
    int shownCount = 0;

protected:
    bool keyPreviewEvent(QKeyEvent *event) override
    {
        previewed << event->text();
        // Taken during the preview, so it still lacks the key if the preview runs before the edit
        // handles it.
        textWhenPreviewed = first->text();
        if (failPreview)
            throw Error("preview failed");
        // The empty check matters for keys that carry no text, such as F5: with nothing set to use
        // up, two empty strings would compare equal and the key would be swallowed.
        return !keyToUseUp.isEmpty() && event->text() == keyToUseUp;
    }
    bool closeQuery(int) override
    {
        if (failCloseQuery)
            throw Error("cannot close");
        return allowClose;
    }
    void windowShown() override { ++shownCount; }
};

class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app.setExceptionHandler(
            [this](const Error &e) { handled << QString::fromStdString(e.message()); });
        // Showing and activating comes first, since a widget gets keyboard focus only in an active
        // window.
        showActive(&window);
        focusByTab(window.first);
    }

    // Must stay declared before the window: members are built in this order and destroyed in
    // reverse, and widgets need the application object throughout their life.
    ModuleApplication app;
    PreviewWindow window;
    QStringList handled;
};

TEST_F(WindowTest, KeyPreviewSeesAKeyBeforeTheFocusedControl)
{
    QTest::keyClick(window.first, 'a');
    EXPECT_EQ(window.previewed, QStringList { "a" });
    EXPECT_EQ(window.textWhenPreviewed, QString());
    EXPECT_EQ(window.first->text(), QStringLiteral("a"));
}

TEST_F(WindowTest, KeyUsedUpByThePreviewNeverReachesTheControl)
{
    window.keyToUseUp = "x";
    // "a" and "b" differ from the key to use up and get typed; "x" matches, so the preview returns
    // true and "ab" remains.
    QTest::keyClicks(window.first, "axb");
    EXPECT_EQ(window.first->text(), QStringLiteral("ab"));
}

TEST_F(WindowTest, KeyThatTheControlLeavesUnusedIsPreviewedOnlyOnce)
{
    // QLineEdit ignores F5, so Qt passes it on to the window as well.
    QTest::keyClick(window.first, Qt::Key_F5);
    EXPECT_EQ(window.previewed.size(), 1);
}

TEST_F(WindowTest, WithoutKeyPreviewTheWindowSeesNoKey)
{
    window.setKeyPreview(false);
    QTest::keyClick(window.first, 'a');
    EXPECT_TRUE(window.previewed.isEmpty());
    EXPECT_EQ(window.first->text(), QStringLiteral("a"));
}

TEST_F(WindowTest, FailingPreviewIsRoutedAndUsesTheKeyUp)
{
    window.failPreview = true;
    EXPECT_NO_THROW(QTest::keyClick(window.first, 'a'));
    EXPECT_EQ(handled, QStringList { "preview failed" });
    EXPECT_EQ(window.first->text(), QString());
}

TEST_F(WindowTest, EscAndEnterByThemselvesNeitherCloseNorAccept)
{
    QTest::keyClick(window.first, Qt::Key_Escape);
    QTest::keyClick(window.first, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowTest, ClearingTheActiveControlRunsItsExitAndLeavesNoActiveControl)
{
    QSignalSpy exits(ControlEvents::of(window.first), &ControlEvents::exited);
    // An assertion that ends the test here, because the exit count below means nothing unless the
    // first edit starts as the active control.
    ASSERT_EQ(window.activeControl(), window.first);
    window.clearActiveControl();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(window.activeControl(), nullptr);
}

TEST_F(WindowTest, SelectingTheNextControlMovesAsTabDoes)
{
    window.selectNextControl();
    EXPECT_TRUE(window.second->hasFocus());
}

TEST_F(WindowTest, RefusingCloseQueryKeepsTheWindowOpen)
{
    window.allowClose = false;
    window.close();
    EXPECT_TRUE(window.isVisible());
    // The second close shows that an earlier refusal does not stick.
    window.allowClose = true;
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, FailingCloseQueryIsRoutedAndKeepsTheWindowOpen)
{
    window.failCloseQuery = true;
    EXPECT_NO_THROW(window.done(QDialog::Accepted));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(handled, QStringList { "cannot close" });
}

TEST_F(WindowTest, ShowHookRunsEachTimeTheWindowIsShown)
{
    // The fixture's setup has already shown the window once, so the count starts at 1 and the hide
    // and show below bring it to 2.
    EXPECT_EQ(window.shownCount, 1);
    window.hide();
    window.show();
    EXPECT_EQ(window.shownCount, 2);
}

} // namespace
