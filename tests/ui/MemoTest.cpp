/*
 * Checks how a multi-line edit splits its text into lines and how it treats Enter and Tab inside a
 * window that sees keys first. The window turns Enter into a move to the next control, except when
 * the memo is active, so the key tests type into a shown, focused memo and look at both its
 * content and the focus. The line tests need no window.
 */
#include "platform/ui/Memo.h"
#include "platform/ui/Window.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::Memo;
using platform::ui::Window;

namespace {

// A window with key preview that uses Enter up everywhere but in a memo, as the base windows do.
class EnterMovingWindow : public Window
{
public:
    EnterMovingWindow()
        : memo(new Memo(this))
        , edit(new QLineEdit(this))
    {
        edit->move(0, 100);
        setKeyPreview(true);
    }

    Memo *memo;
    QLineEdit *edit;

protected:
    // Returning true uses the key up, so the control never gets it; false lets it through. Enter
    // in the memo therefore returns false and breaks the line, while in the edit it moves on.
    bool keyPreviewEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Return || qobject_cast<Memo *>(activeControl()))
            return false;
        selectNextControl();
        return true;
    }
};

TEST(MemoTest, EnterBreaksTheLineInAWindowWhereEnterMovesOn)
{
    EnterMovingWindow window;
    showActive(&window);
    focusByTab(window.memo);
    QTest::keyClicks(window.memo, "123");
    QTest::keyClick(window.memo, Qt::Key_Return);
    QTest::keyClicks(window.memo, "456");
    EXPECT_EQ(window.memo->lines(), (QStringList { "123", "456" }));
    EXPECT_TRUE(window.memo->hasFocus());
}

TEST(MemoTest, TabMovesToTheNextControl)
{
    EnterMovingWindow window;
    showActive(&window);
    focusByTab(window.memo);
    QTest::keyClick(window.memo, Qt::Key_Tab);
    EXPECT_TRUE(window.edit->hasFocus());
    // The empty text shows that Tab moved the focus without leaving a tab character behind.
    EXPECT_EQ(window.memo->text(), QString());
}

TEST(MemoTest, LinesOfItsText)
{
    // CR LF counts as one break, as do a lone CR and a lone LF. A break at the very end adds no
    // empty line, so "a\n" gives one line, but two breaks in a row keep the empty one between
    // them.
    const std::pair<QString, QStringList> cases[] = {
        { "", {} },
        { "a", { "a" } },
        { "a\r\nb", { "a", "b" } },
        { "a\rb\nc", { "a", "b", "c" } },
        { "a\n", { "a" } },
        { "a\n\nb", { "a", "", "b" } },
    };
    for (const auto &[text, lines] : cases) {
        Memo memo;
        memo.setText(text);
        EXPECT_EQ(memo.lines(), lines) << text.toStdString();
    }
}

TEST(MemoTest, AppendedLineGoesBelowTheOthers)
{
    Memo memo;
    memo.appendLine("101");
    memo.appendLine("202");
    EXPECT_EQ(memo.lines(), (QStringList { "101", "202" }));
    // The break stands between the lines; none follows the last.
    EXPECT_EQ(memo.text(), QStringLiteral("101\n202"));
}

} // namespace
