/*
 * Runs the print preview window over a sample report and checks what a user would see: page, page
 * box, status line, zoom, scrolling, printing, errors and language. The base fixture owns the
 * report, the window and the collected errors. Its preview() opens the window modally and runs the
 * test's steps meanwhile, so checks inside the steps see the open window and checks after it see
 * the closed one. The long-report fixtures act earlier, from the report's own afterPrint callback,
 * while the pages are still being counted. Tables of cases feed the parameterised tests, and 0 as
 * an expected page stands for the last one.
 */
#include "framework/NumEdit.h"
#include "framework/preview/TF_Preview.h"
#include "platform/core/Error.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "lookup/LookupDriver.h"
#include "preview/SampleReport.h"
#include "support/QtPrinters.h"
#include "ui/BeepCounter.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using framework::TF_Preview;
using lookuptest::press;
using platform::i18n::Language;
using platform::report::ReportViewer;

namespace {

// A preview of five pages of titles, run as the print window base runs it: Execute shows the
// window modally while the user's steps act on it.
class PreviewTest : public testing::Test
{
protected:
    // At about 55 titles a page, 260 titles make five pages (260 / 55 is 4.7). Several tests lean
    // on that number, so a new default means checking their page numbers too.
    explicit PreviewTest(int titles = 260)
        : sample(titles)
        , window(std::make_unique<TF_Preview>())
    {
        // A default that a test may override before it calls preview(), since the settings belong
        // to the report and not to the window.
        report().printSettings().deviceType = QStringLiteral("Screen");
        // Printing writes this file: there is no printer here, and no dialog asks for one.
        report().printSettings().showPrintDialog = false;
        // printed() reads folder, which is declared first and so already exists here.
        report().printSettings().defaultFileName = printed();
        // Counts runs of the report, not passes: the count of pages and their production together
        // add one. A preview leaves 1, and printing from it leaves 2.
        report().beforePrint = [this] { ++runs; };
        // Errors are gathered here instead of being shown, so a test has to look at the list: an
        // unexpected error fails nothing by itself.
        module.setExceptionHandler([this](const platform::Error &error) {
            errors << QString::fromStdString(error.message());
        });
    }

    platform::report::Report &report() { return sample.report; }
    ReportViewer *viewer() const { return window->ppViewer1; }
    QString printed() const { return folder.filePath(QStringLiteral("printed.pdf")); }
    int page() const { return viewer()->absolutePageNo(); }
    // Read afresh at each call, because the number of pages is known only once the report has been
    // counted.
    int last() const { return viewer()->pageCount(); }
    int boxValue() const { return int(window->NumEdit1->GetValue()); }
    QScrollBar *vertical() const { return viewer()->verticalScrollBar(); }

    // Execute returns only when the window has closed, so the user's steps are handed over to run
    // while it blocks. An ASSERT that fails inside the steps leaves just that lambda; the checks
    // after preview() still run.
    void preview(const std::function<void()> &user)
    {
        lookuptest::whileOpen(
            window.get(),
            [this] {
                window->Execute(report());
                return 0;
            },
            user);
    }

    // Selecting the old text first makes the typed digits replace it: without that, typing 3 into
    // a box that shows 1 would leave both digits there.
    void typeInTheBox(const QString &text)
    {
        window->NumEdit1->setFocus(Qt::TabFocusReason);
        window->NumEdit1->selectAll();
        lookuptest::type(text);
    }

    // Chooses a zoom as the user does: Ctrl+Z, then the item in the opened list.
    void chooseZoom(int index)
    {
        // Ctrl+Z must move the focus to the zoom list; the assertion below stops here if it does
        // not, as the keys that follow depend on it.
        press(Qt::Key_Z, Qt::ControlModifier);
        QComboBox *zoom = window->AdrockComboBox1;
        ASSERT_TRUE(zoom->hasFocus());
        zoom->showPopup();
        QAbstractItemView *list = zoom->view();
        // The opened list starts at the current item, so the way to the wanted one is a signed
        // distance: from item 0 to item 2 gives 2, two presses of Down; from item 8 back to item 0
        // gives -8, eight presses of Up.
        const int steps = index - zoom->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        // Return takes the highlighted item. With a distance of zero it is the one key sent,
        // choosing the current item again.
        QTest::keyClick(list, Qt::Key_Return);
    }

    // Declared first so that it is built before the members that use its path and removed after
    // them.
    QTemporaryDir folder;
    previewtest::SampleReport sample;
    // Stands before the window so that the application object outlives it: members are destroyed
    // in reverse order.
    platform::ui::ModuleApplication module;
    // Held by pointer so that a test can put a second window in its place and preview the same
    // report again.
    std::unique_ptr<TF_Preview> window;
    QStringList errors;
    int runs = 0;
};

TEST_F(PreviewTest, OpensMaximisedAtPageWidthOnPageOneGeneratingOnceFromThePageBox)
{
    preview([this] {
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(viewer()->report(), &report());
        EXPECT_TRUE(window->NumEdit1->hasFocus()) << "first in tab order";
        EXPECT_TRUE(window->Executed);
        EXPECT_EQ(runs, 1);
        // The steps below and in the other tests need several pages to move between; fewer would
        // make their numbers meaningless.
        ASSERT_GE(last(), 5);
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(window->NumEdit1->text(), QStringLiteral("1"));
        EXPECT_EQ(viewer()->zoomSetting(), ReportViewer::ZoomSetting::PageWidth);
        EXPECT_EQ(window->AdrockComboBox1->currentIndex(), 0);
        EXPECT_EQ(window->L_Status->text(), QStringLiteral("Página 1 de %1").arg(last()));
        EXPECT_TRUE(errors.isEmpty());
    });
    // None of the steps closed the window, so this shows that preview() comes back with it closed.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PreviewTest, ThePageBoxFollowsEveryPageChange)
{
    preview([this] {
        // Each change starts from the page the one before it left, so their order matters. With
        // five pages the walk is 2, 5, 4, 1, 4, 5, 1: the previous-page button gives last() - 1
        // only because the last-page button comes right before it.
        const std::vector<std::pair<std::function<void()>, std::function<int()>>> changes {
            { [this] { QTest::mouseClick(window->SpeedButton5, Qt::LeftButton); },
              [] { return 2; } },
            { [this] { QTest::mouseClick(window->SpeedButton6, Qt::LeftButton); },
              [this] { return last(); } },
            { [this] { QTest::mouseClick(window->SpeedButton4, Qt::LeftButton); },
              [this] { return last() - 1; } },
            { [this] { QTest::mouseClick(window->SpeedButton3, Qt::LeftButton); },
              [] { return 1; } },
            { [this] { viewer()->gotoPage(4); }, [] { return 4; } },
            { [] { press(Qt::Key_End, Qt::ControlModifier); }, [this] { return last(); } },
            { [] { press(Qt::Key_Home, Qt::ControlModifier); }, [] { return 1; } },
        };
        for (const auto &[change, expected] : changes) {
            change();
            EXPECT_EQ(page(), expected());
            EXPECT_EQ(boxValue(), expected());
            // The page, the box and the status line are compared after every change, so one of
            // them lagging behind the others is caught at the step that caused it.
            EXPECT_EQ(window->L_Status->text(),
                      QStringLiteral("Página %1 de %2").arg(expected()).arg(last()));
        }
        EXPECT_TRUE(window->NumEdit1->hasFocus()) << "the page buttons take no focus";
    });
}

TEST_F(PreviewTest, ATypedPageNumberShowsThatPageOnEnterOrTab)
{
    struct Case
    {
        const char *typed;
        Qt::Key key;
        int expected; // 0: the last page
    };
    // The row that types 5 expects the last page, so it holds only while the sample report has
    // exactly five pages. No row asks for the page already shown, so each has a visible effect.
    const Case cases[] = {
        { "3", Qt::Key_Return, 3 },
        { "2", Qt::Key_Enter, 2 },
        { "4", Qt::Key_Tab, 4 },
        { "5", Qt::Key_Return, 0 },
    };
    preview([&] {
        for (const Case &c : cases) {
            typeInTheBox(QString::fromLatin1(c.typed));
            press(c.key);
            const int expected = c.expected ? c.expected : last();
            EXPECT_EQ(page(), expected) << c.typed;
            EXPECT_EQ(boxValue(), expected) << c.typed;
        }
        EXPECT_TRUE(errors.isEmpty());
    });
}

struct RefusedPage
{
    // Becomes part of the test's name, where googletest takes letters and digits but no spaces.
    const char *name;
    const char *typed;
    Qt::Key key;
};

class PreviewRefusedPageTest : public PreviewTest, public testing::WithParamInterface<RefusedPage>
{
};

// A refusal has four signs: a beep, the focus kept in the box, the typed text selected so that new
// typing replaces it, and the number of pages in the status line. It is not an error, so the error
// list stays empty.
TEST_P(PreviewRefusedPageTest, APageOutsideTheReportIsRefusedVisiblyAndThePageStays)
{
    preview([this] {
        // Starts from page 2 because a fall back to page 1 or a jump to the last page would then
        // differ from staying.
        QTest::mouseClick(window->SpeedButton5, Qt::LeftButton);
        ASSERT_EQ(page(), 2);
        typeInTheBox(QString::fromLatin1(GetParam().typed));
        // Created after the typing, so that it counts the beeps of the confirming key and not
        // those of the digits.
        BeepCounter beeps;
        press(GetParam().key);
        EXPECT_EQ(page(), 2);
        EXPECT_GE(beeps.count(), 1);
        // Holds for Tab as well, which would otherwise have moved the focus on.
        EXPECT_TRUE(window->NumEdit1->hasFocus());
        EXPECT_EQ(window->NumEdit1->selectedText(), QString::fromLatin1(GetParam().typed));
        EXPECT_EQ(window->L_Status->text(),
                  QStringLiteral("O relatório tem %1 páginas.").arg(last()));
        EXPECT_TRUE(errors.isEmpty());
    });
}

// Both sides of the valid range are covered: 99 and 999999 lie above the five pages, 0 lies below
// the first.
const RefusedPage refusedPages[] = {
    { "BeyondTheLastOnEnter", "999999", Qt::Key_Return },
    { "BeyondTheLastOnTab", "99", Qt::Key_Tab },
    { "PageZero", "0", Qt::Key_Return },
};

INSTANTIATE_TEST_SUITE_P(Pages, PreviewRefusedPageTest, testing::ValuesIn(refusedPages),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(PreviewTest, ThePageBoxHoldsSixDigitsAndShowsThemWhole)
{
    preview([this] {
        // Created before the typing this time: the silence while six digits go in is what is being
        // checked.
        BeepCounter beeps;
        typeInTheBox(QStringLiteral("123456"));
        EXPECT_EQ(window->NumEdit1->text(), QStringLiteral("123456"));
        EXPECT_EQ(beeps.count(), 0);
        const QFontMetrics metrics(window->NumEdit1->font());
        // Measured with a grouping dot, seven characters instead of the six typed, so the box has
        // room for the widest way of writing a six-digit number.
        EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("999.999")),
                  window->NumEdit1->contentsRect().width());
    });
}

TEST_F(PreviewTest, TheZoomListShowsEveryItemWhole)
{
    QComboBox *zoom = window->AdrockComboBox1;
    QStyleOptionComboBox option;
    // Copies the combo box's size, font and state into the option, so that the style works out its
    // parts for this very control.
    option.initFrom(zoom);
    // The part of the combo box the style leaves for the text, without the arrow; the whole width
    // would let an item pass that is cut off beside the arrow.
    const QRect shown = zoom->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, zoom);
    for (int i = 0; i < zoom->count(); ++i)
        EXPECT_LE(zoom->fontMetrics().horizontalAdvance(zoom->itemText(i)), shown.width())
            << zoom->itemText(i).toStdString();
    // The combo box's geometry is relative to its parent and the panel's to the panel's own
    // parent. Adding the panel's position puts both in the same coordinates before they are
    // compared.
    EXPECT_TRUE(window->Panel3->geometry().contains(zoom->geometry().translated(
        window->Panel3->pos())));
    EXPECT_FALSE(window->Panel3->geometry().intersects(window->Panel2->geometry()));
}

TEST_F(PreviewTest, TheReportRendersIntoTheViewerWhateverDeviceItLastPrintedTo)
{
    const QString file = folder.filePath(QStringLiteral("last-sent.pdf"));
    // Replaces the fixture's Screen setting with a file device, as if the report had last been
    // sent to a PDF. Previewing must then write neither that file nor the fixture's own print
    // file.
    report().printSettings().deviceType = QStringLiteral("PDFFile");
    report().printSettings().textFileName = file;
    preview([this] {
        EXPECT_EQ(page(), 1);
        EXPECT_GE(last(), 5);
        EXPECT_TRUE(errors.isEmpty());
    });
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(printed()));
}

// About two hundred pages: their count takes long enough for the user to watch and stop it.
class LongPreviewTest : public PreviewTest
{
protected:
    // At about 55 titles a page this makes 200 pages.
    static constexpr int titles = 11000;
    // Around page 54 of the count: far enough in for pages to have been counted, and far from the
    // end, so that stopping can be told from finishing.
    static constexpr int escAtTitle = 3000;

    LongPreviewTest()
        : PreviewTest(titles)
    {
    }

    // Shows the preview; the user presses Esc once the count has reached the given title,
    // which closes the window. Should the count go on, the first page produced closes it.
    void previewPressingEscWhileCounting()
    {
        // The callback runs for every title in both passes. In the first it counts titles, and in
        // the second it closes the window, so that a count that was not stopped cannot leave
        // Execute blocked.
        report().detail().afterPrint = [this] {
            if (report().isSecondPass()) {
                window->reject();
                return;
            }
            // Compared for equality so that Esc is pressed once, although titles may go on being
            // counted up to the end of the page.
            if (++titlesCounted == escAtTitle) {
                // Taken before the key, because Esc closes the window and the status line may
                // change with it.
                statusWhenStopped = window->L_Status->text();
                press(Qt::Key_Escape);
            }
        };
        // Queued ahead of Execute, which blocks: it runs once events are handled, and gives the
        // window the activation that the Esc key needs.
        QTimer::singleShot(0, window.get(), [this] { window->activateWindow(); });
        window->Execute(report());
    }

    int titlesCounted = 0;
    QString statusWhenStopped;
};

TEST_F(LongPreviewTest, WhileCountingTheStatusLineShowsThePagesGeneratedSoFar)
{
    previewPressingEscWhileCounting();
    const QString prefix = QStringLiteral("Páginas geradas: ");
    ASSERT_TRUE(statusWhenStopped.startsWith(prefix)) << statusWhenStopped.toStdString();
    // About 55 titles a page.
    const int pages = statusWhenStopped.mid(prefix.size()).toInt();
    // Esc comes at title 3000, so the bounds are 3000 / 60 = 50 and 3000 / 50 + 1 = 61, around the
    // expected 54 or so. The margins absorb small changes in how many titles fit on a page.
    EXPECT_GE(pages, escAtTitle / 60);
    EXPECT_LE(pages, escAtTitle / 50 + 1);
}

TEST_F(LongPreviewTest, EscStopsTheCountAtTheNextPageAndLeavesNoRunBehind)
{
    previewPressingEscWhileCounting();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_GE(titlesCounted, escAtTitle);
    // The stop takes effect at a page boundary, so up to one page of titles may still be counted:
    // at most 3060 where a page holds about 55.
    EXPECT_LE(titlesCounted, escAtTitle + 60) << "the count went on past the next page";
    // The run must be fully undone: no count pending, the rows closed and no pages left in the
    // viewer. Otherwise the second preview below would start from a half-finished state.
    EXPECT_FALSE(report().isCounting());
    EXPECT_FALSE(sample.rows.isOpen());
    EXPECT_EQ(viewer()->pageCount(), 0);
    EXPECT_EQ(viewer()->generatedPageCount(), 0);

    // The same report previewed again runs whole.
    report().detail().afterPrint = nullptr;
    // The helpers reach the window through this member, so from here on viewer() and page() speak
    // of the new window, while the report and its rows are the ones that were interrupted.
    window = std::make_unique<TF_Preview>();
    preview([this] {
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(window->L_Status->text(), QStringLiteral("Página 1 de %1").arg(last()));
        // 11000 / 60 = 183, a lower bound that a report cut short at the earlier stop, near page
        // 54, would miss.
        EXPECT_GE(last(), titles / 60);
        QTest::mouseClick(window->SpeedButton6, Qt::LeftButton);
        EXPECT_EQ(page(), last());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_FALSE(sample.rows.isOpen());
}

// Here the count is over and page 1 is shown, but later pages are still to be produced. Closing at
// that point must close the rows and drop the pages already generated.
TEST_F(LongPreviewTest, ClosingTheWindowWhileThePagesAreProducedStopsThem)
{
    preview([this] {
        ASSERT_EQ(page(), 1);
        window->close();
    });
    EXPECT_FALSE(sample.rows.isOpen());
    EXPECT_EQ(viewer()->generatedPageCount(), 0);
    // Gives production that is still queued in the event loop the chance to run; if the close had
    // left any behind, pages would appear in the viewer now.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_EQ(viewer()->generatedPageCount(), 0) << "no page is produced after the close";
}

// A page asked for while the pages are counted: by the user's step at a title of the count,
// shown once the count ends.
struct AskedWhileCounting
{
    const char *name;
    // Gets the window as an argument because the table of steps is built before any test has one.
    std::function<void(TF_Preview &)> step;
    int expected; // 0: the last page
};

class PreviewAskedWhileCountingTest : public LongPreviewTest,
                                      public testing::WithParamInterface<AskedWhileCounting>
{
};

TEST_P(PreviewAskedWhileCountingTest, ThePageAskedForShowsOnceThePagesAreCounted)
{
    bool asked = false;
    QString statusAfterStep;
    // Starts as true so that the check at the end fails if the callback never got as far as
    // looking.
    bool printableWhileCounting = true;
    report().detail().afterPrint = [&] {
        // The order of the tests matters: the counter grows only in the first pass and only until
        // the step has been taken, so the step happens at title 3000 and nowhere else.
        if (report().isSecondPass() || asked || ++titlesCounted < escAtTitle)
            return;
        // Set before the step, so that titles printed during or after it cannot start it a second
        // time.
        asked = true;
        ASSERT_TRUE(report().isCounting());
        GetParam().step(*window);
        // Not refused: the status line goes on counting.
        statusAfterStep = window->L_Status->text();
        // Either the button or the menu item being enabled counts as printable, so both have to be
        // disabled for the test to pass.
        printableWhileCounting = window->B_Imprime->isEnabled() || window->Imprime1->isEnabled();
    };
    // By the time these steps run the count has ended, so last() is known and the page asked for
    // earlier should be the one on show.
    preview([&] {
        ASSERT_TRUE(asked);
        const int expected = GetParam().expected ? GetParam().expected : last();
        EXPECT_EQ(page(), expected);
        EXPECT_EQ(boxValue(), expected);
        EXPECT_EQ(window->L_Status->text(),
                  QStringLiteral("Página %1 de %2").arg(expected).arg(last()));
        EXPECT_TRUE(window->B_Imprime->isEnabled());
        EXPECT_TRUE(window->Imprime1->isEnabled());
    });
    EXPECT_TRUE(statusAfterStep.startsWith(QStringLiteral("Páginas geradas: ")))
        << statusAfterStep.toStdString();
    EXPECT_FALSE(printableWhileCounting) << "printing looks disabled while the pages are counted";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

// The typed pages 150 and 120 lie beyond the 54 or so counted when the step is taken, yet within
// the 200 of the whole report. They are therefore requests that cannot be answered or refused
// until the count ends. The next-page button leads to 2, counted from page 1.
const AskedWhileCounting askedWhileCounting[] = {
    { "LastPageButton", [](TF_Preview &w) { QTest::mouseClick(w.SpeedButton6, Qt::LeftButton); },
      0 },
    { "CtrlEndInThePageBox", [](TF_Preview &) { press(Qt::Key_End, Qt::ControlModifier); }, 0 },
    { "NextPageButton", [](TF_Preview &w) { QTest::mouseClick(w.SpeedButton5, Qt::LeftButton); },
      2 },
    { "PageTypedAndEnter",
      [](TF_Preview &w) {
          w.NumEdit1->selectAll();
          lookuptest::type(QStringLiteral("150"));
          press(Qt::Key_Return);
          EXPECT_EQ(int(w.NumEdit1->GetValue()), 150) << "the box keeps the page asked for";
      },
      150 },
    { "PageTypedAndTab",
      [](TF_Preview &w) {
          w.NumEdit1->selectAll();
          lookuptest::type(QStringLiteral("120"));
          press(Qt::Key_Tab);
      },
      120 },
};

INSTANTIATE_TEST_SUITE_P(Steps, PreviewAskedWhileCountingTest,
                         testing::ValuesIn(askedWhileCounting),
                         [](const auto &row) { return std::string(row.param.name); });

// The page buttons that lead nowhere, on the first and on the last page.
TEST_F(PreviewTest, ThePageButtonsThatCannotActLookDisabled)
{
    preview([this] {
        // In the order first, previous, next, last, which is how the expected lists below are to
        // be read.
        const auto enabled = [this] {
            return std::vector<bool> { window->SpeedButton3->isEnabled(),
                                       window->SpeedButton4->isEnabled(),
                                       window->SpeedButton5->isEnabled(),
                                       window->SpeedButton6->isEnabled() };
        };
        ASSERT_EQ(page(), 1);
        EXPECT_EQ(enabled(), (std::vector<bool> { false, false, true, true })) << "page 1";
        QTest::mouseClick(window->SpeedButton5, Qt::LeftButton);
        EXPECT_EQ(enabled(), (std::vector<bool> { true, true, true, true })) << "page 2";
        press(Qt::Key_End, Qt::ControlModifier);
        ASSERT_EQ(page(), last());
        EXPECT_EQ(enabled(), (std::vector<bool> { true, true, false, false })) << "last page";
        // The button is disabled by now, so the click must change nothing: neither the page nor
        // the way back to page 1 that follows.
        QTest::mouseClick(window->SpeedButton6, Qt::LeftButton);
        EXPECT_EQ(page(), last());
        QTest::mouseClick(window->SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(enabled(), (std::vector<bool> { false, false, true, true })) << "back on page 1";
        EXPECT_TRUE(window->B_Imprime->isEnabled());
    });
}

// A page key scrolls ten lines and turns the page only when the view already stands at that end.
// Turning forward lands at the top of the new page and turning back lands at the bottom, so
// reading continues where it left off.
TEST_F(PreviewTest, PageDownAtTheBottomShowsTheTopOfTheNextPageAndPageUpTheBottomOfThePrevious)
{
    preview([this] {
        const int step = ReportViewer::LineIncrement;
        // Without more than ten lines to scroll, the first Page Down would hit the bottom and the
        // value checked next would be wrong.
        ASSERT_GT(vertical()->maximum(), 10 * step)
            << "a page at page width is taller than the view";
        press(Qt::Key_PageDown);
        EXPECT_EQ(vertical()->value(), 10 * step);
        EXPECT_EQ(page(), 1);
        // Goes to the bottom of page 1 without turning it, which is the position from which the
        // next Page Down does turn.
        press(Qt::Key_End);
        EXPECT_EQ(vertical()->value(), vertical()->maximum());
        press(Qt::Key_PageDown);
        EXPECT_EQ(page(), 2);
        EXPECT_EQ(vertical()->value(), 0);
        EXPECT_EQ(boxValue(), 2);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        EXPECT_EQ(vertical()->value(), 2 * step);
        press(Qt::Key_Up);
        EXPECT_EQ(vertical()->value(), step);
        // The view is one line down, two Downs less one Up, so ten lines up would pass the top. It
        // stops at 0 on the same page, and only the next Page Up turns back.
        press(Qt::Key_PageUp);
        EXPECT_EQ(vertical()->value(), 0) << "ten lines up, held at the top";
        EXPECT_EQ(page(), 2);
        press(Qt::Key_PageUp);
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(vertical()->value(), vertical()->maximum());
        EXPECT_EQ(boxValue(), 1);
        press(Qt::Key_Home);
        EXPECT_EQ(vertical()->value(), 0);
        EXPECT_EQ(page(), 1);
    });
}

TEST_F(PreviewTest, CtrlHomeAndCtrlEndJumpToTheEndsWhileShiftCtrlHomeOnlyScrollsToTheTop)
{
    preview([this] {
        press(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(page(), last());
        // Moves to the bottom first, so that Shift+Ctrl+Home has a distance to scroll and the 0
        // below proves that it did.
        press(Qt::Key_End);
        EXPECT_EQ(vertical()->value(), vertical()->maximum());
        press(Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(page(), last());
        EXPECT_EQ(vertical()->value(), 0);
        press(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(page(), last());
        EXPECT_EQ(vertical()->value(), vertical()->maximum());
        press(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(boxValue(), 1);
    });
}

TEST_F(PreviewTest, ZoomChoicesApplyAndGiveTheFocusBackWithoutGeneratingAgain)
{
    using Setting = ReportViewer::ZoomSetting;
    struct Case
    {
        int item;
        Setting setting;
        // Compared only for percentage settings; the 0 beside whole page and page width is a
        // filler.
        int percentage;
    };
    // Whole page, then normal size first, as a user switches; then every other item.
    const Case cases[] = {
        { 1, Setting::WholePage, 0 },    { 2, Setting::Percentage, 100 },
        { 3, Setting::Percentage, 10 },  { 4, Setting::Percentage, 25 },
        { 5, Setting::Percentage, 50 },  { 6, Setting::Percentage, 75 },
        { 7, Setting::Percentage, 100 }, { 8, Setting::Percentage, 150 },
        { 0, Setting::PageWidth, 0 },
    };
    preview([&] {
        // Items 2 and 7 both lead to 100 percent, so the index is checked as well: choosing 100%
        // must not turn into the normal size item in the list. The last row goes back from item 8
        // to item 0, which also exercises the upward keys.
        for (const Case &c : cases) {
            chooseZoom(c.item);
            EXPECT_EQ(window->AdrockComboBox1->currentIndex(), c.item);
            EXPECT_EQ(viewer()->zoomSetting(), c.setting) << c.item;
            if (c.setting == Setting::Percentage) {
                EXPECT_EQ(viewer()->zoomPercentage(), c.percentage) << c.item;
            }
            EXPECT_TRUE(window->NumEdit1->hasFocus()) << c.item;
        }
        EXPECT_EQ(page(), 1);
        // Nine changes of zoom redraw the pages already there; a second run of the report would
        // show as 2.
        EXPECT_EQ(runs, 1) << "the report is generated once";
        EXPECT_TRUE(errors.isEmpty());
    });
}

// Unlike a page outside the report, which is refused with a beep and a status text, text that is
// no whole number raises an error that arrives at the exception handler.
TEST_F(PreviewTest, APastedNumberThatIsNotWholeReachesTheErrorWindowAndThePageStays)
{
    preview([this] {
        // From the top of page 1 this only scrolls; it is the button after it that leads to page
        // 2.
        press(Qt::Key_PageDown);
        QTest::mouseClick(window->SpeedButton5, Qt::LeftButton);
        ASSERT_EQ(page(), 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));
        window->NumEdit1->selectAll();
        press(Qt::Key_V, Qt::ControlModifier);
        // Makes sure the paste went in unchanged, so that the error below is about this text.
        ASSERT_EQ(window->NumEdit1->text(), QStringLiteral("2,5"));
        press(Qt::Key_Return);
        EXPECT_EQ(errors, QStringList { QStringLiteral("'2,5' não é um valor inteiro válido") });
        EXPECT_EQ(page(), 2);
        press(Qt::Key_Tab); // leaving the box tries the same page
        // One error for Return and one for Tab: the text is tried again each time and the page
        // stays.
        EXPECT_EQ(errors.size(), 2);
        EXPECT_EQ(page(), 2);
        EXPECT_TRUE(window->isVisible());
    });
}

TEST_F(PreviewTest, AFailureWhileGeneratingReachesTheErrorWindowAndTheWindowStaysOpen)
{
    // Takes the place of the fixture's counting hook, so runs stays at 0 in this test. The error
    // is thrown before any page exists, which is why the page below is 0.
    report().beforePrint
        = [] { throw platform::Error("ORA-03113: end-of-file on communication channel"); };
    preview([this] {
        EXPECT_EQ(
            errors,
            QStringList { QStringLiteral("ORA-03113: end-of-file on communication channel") });
        EXPECT_FALSE(window->Executed);
        EXPECT_EQ(page(), 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->L_Status->text(), QStringLiteral("..."));
    });
}

TEST_F(PreviewTest, AFailureOnALaterPageReachesTheErrorWindow)
{
    // Limited to the second pass so that the count finishes and page 1 is shown before the failure
    // comes.
    report().detail().afterPrint = [this] {
        if (report().isSecondPass() && sample.rows.fieldValue("NUMERO_TITULO") == "1200/1")
            throw platform::Error("sem conexão");
    };
    preview([this] {
        EXPECT_EQ(page(), 1);
        // The later pages are produced while events are handled, so the loop keeps handling them
        // until the error arrives. The limit ends the test with a plain mismatch, instead of a
        // hang, if it never does.
        for (int i = 0; i < 10000 && errors.isEmpty(); ++i)
            QApplication::processEvents();
        EXPECT_EQ(errors, QStringList { QStringLiteral("sem conexão") });
        EXPECT_EQ(window->L_Status->text(), QStringLiteral("sem conexão"));
    });
}

TEST_F(PreviewTest, PrintingGoesToThePrinterOnceAskedFromTheButton)
{
    // With a printer present the output need not end up in the file that is checked below.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    preview([this] {
        QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
        // The first run was the preview's, the second is the printer's; the preview itself stays
        // on its page.
        EXPECT_EQ(runs, 2) << "the report runs again for the printer";
        EXPECT_GT(QFileInfo(printed()).size(), 0);
        EXPECT_EQ(page(), 1);
        EXPECT_TRUE(window->NumEdit1->hasFocus());
    });
}

TEST_F(PreviewTest, TheCloseButtonEndsTheModalRun)
{
    preview([this] { QTest::mouseClick(window->B_Sair, Qt::LeftButton); });
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PreviewTest, TheLayoutNamesItsControlsAndMenuAsTheWindowIsDesigned)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Visualização"));
    EXPECT_EQ(window->B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(window->B_Sair->hint(), QStringLiteral("Fechar a janela"));
    EXPECT_EQ(window->B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(window->B_Imprime->hint(), QStringLiteral("Imprimir o relatório"));
    const std::pair<platform::ui::SpeedButton *, const char *> pageButtons[] = {
        { window->SpeedButton3, "Primeira página" },
        { window->SpeedButton4, "Página anterior" },
        { window->SpeedButton5, "Próxima página" },
        { window->SpeedButton6, "Última página" },
    };
    for (const auto &[button, hint] : pageButtons)
        EXPECT_EQ(button->hint(), QString::fromUtf8(hint));
    EXPECT_EQ(window->NumEdit1->Decimals(), 0);
    EXPECT_EQ(window->NumEdit1->Alignment(), Qt::AlignHCenter);
    QStringList items;
    for (int i = 0; i < window->AdrockComboBox1->count(); ++i)
        items << window->AdrockComboBox1->itemText(i);
    EXPECT_EQ(items,
              QStringList({ "Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%",
                            "50%", "75%", "100%", "150%" }));
    EXPECT_FALSE(window->AdrockComboBox1->isEditable());
    QStringList menu;
    // Flattens the menu to one text per entry, such as Imprime|Ctrl+P, with a dash for a
    // separator, so that order, captions and shortcuts are compared at once. The portable form
    // keeps the key names the same on every platform and language.
    for (QAction *item : window->PopupMenu1->actions())
        menu << (item->isSeparator() ? QStringLiteral("-")
                                     : item->text() + QLatin1Char('|')
                         + item->shortcut().toString(QKeySequence::PortableText));
    EXPECT_EQ(menu,
              QStringList({ "Imprime|Ctrl+P", "-", "Ir para página ...|Ctrl+G", "Zoom|Ctrl+Z", "-",
                            "Sair|Esc" }));
}

TEST_F(PreviewTest, TheCaptionNamesTheReport)
{
    window->setReportName(QStringLiteral("Títulos a Pagar por Objeto de Custo"));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Visualização - Títulos a Pagar por Objeto de Custo"));
}

TEST_F(PreviewTest, ShrinkingTheWindowNeverHidesItsToolbarOrItsStatusLine)
{
    window->show();
    window->resize(100, 100);
    // Read after the resize, so it is the size the window really took, which may be larger than
    // the 100 by 100 asked for.
    const QRect inside = window->rect();
    for (QWidget *control : std::initializer_list<QWidget *> {
             window->B_Sair, window->B_Imprime, window->SpeedButton3, window->SpeedButton4,
             window->NumEdit1, window->SpeedButton5, window->SpeedButton6, window->AdrockComboBox1,
             window->L_Status }) {
        // The controls may sit inside panels, so their corner is mapped to the window's
        // coordinates before it is compared with the window's rectangle.
        const QRect at(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(inside.contains(at)) << control->objectName().toStdString();
    }
    EXPECT_GT(viewer()->height(), 0);
    window->hide();
}

struct PreviewLanguageCase
{
    const char *name;
    Language language;
    const char *caption;
    const char *exit;
    const char *paging;
    const char *pageWidth;
    const char *wholePage;
    const char *pageOfPages; // %1: the page count
};

class PreviewLanguageTest : public PreviewTest,
                            public testing::WithParamInterface<PreviewLanguageCase>
{
};

// The window's own captions, lists and status in the session's language; choosing a zoom by
// its translated item still applies it.
TEST_P(PreviewLanguageTest, TheWindowSpeaksTheSessionsLanguage)
{
    const PreviewLanguageCase &c = GetParam();
    // Set before the window opens, so the captions, the zoom list and the first status line are
    // all expected in this language from the start.
    window->siLang_F_Preview->setLanguage(c.language);
    window->setReportName(QStringLiteral("R"));
    preview([&] {
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption) + QStringLiteral(" - R"));
        EXPECT_EQ(window->B_Sair->text(), QString::fromUtf8(c.exit));
        EXPECT_EQ(window->Label2->text(), QString::fromUtf8(c.paging));
        EXPECT_EQ(window->AdrockComboBox1->currentText(), QString::fromUtf8(c.pageWidth));
        EXPECT_EQ(window->L_Status->text(), QString::fromUtf8(c.pageOfPages).arg(last()));
        // Chosen by position, which is the same in every language; the check after it shows that
        // the translated text still leads to the right setting.
        chooseZoom(1);
        EXPECT_EQ(window->AdrockComboBox1->currentText(), QString::fromUtf8(c.wholePage));
        EXPECT_EQ(viewer()->zoomSetting(), ReportViewer::ZoomSetting::WholePage);
    });
}

const PreviewLanguageCase previewLanguages[] = {
    { "Portuguese", Language::Portuguese, "Visualização", "&Sair", "Paginação", "Largura da Página",
      "Página Inteira", "Página 1 de %1" },
    { "Spanish", Language::Spanish, "Vista Previa", "&Salir", "Paginación", "Ancho de Página",
      "Página Completa", "Página 1 de %1" },
    { "English", Language::English, "Preview", "E&xit", "Pages", "Page Width", "Whole Page",
      "Page 1 of %1" },
};

INSTANTIATE_TEST_SUITE_P(Languages, PreviewLanguageTest, testing::ValuesIn(previewLanguages),
                         [](const auto &row) { return std::string(row.param.name); });

// The context menu's shortcuts from each control of the window.
class PreviewShortcuts : public PreviewTest, public testing::WithParamInterface<const char *>
{
protected:
    QWidget *control() const
    {
        // Finds the control by its object name and gives null when there is none, which the test
        // asserts before it uses the result.
        return window->findChild<QWidget *>(QString::fromLatin1(GetParam()));
    }
};

TEST_P(PreviewShortcuts, WorkFromAnyControl)
{
    preview([this] {
        ASSERT_NE(control(), nullptr);
        // The focus is put back before each shortcut, because the one before it moved the focus
        // elsewhere and the key would then not come from the control under test.
        control()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(window->AdrockComboBox1->hasFocus());

        control()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(window->NumEdit1->hasFocus());

        if (QPrinterInfo::availablePrinters().isEmpty()) {
            control()->setFocus(Qt::TabFocusReason);
            press(Qt::Key_P, Qt::ControlModifier);
            EXPECT_EQ(runs, 2);
            EXPECT_GT(QFileInfo(printed()).size(), 0);
        }

        control()->setFocus(Qt::TabFocusReason);
        // Esc comes last since it closes the window and ends the modal run.
        press(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    });
    // One run for the preview and one more for Ctrl+P, which is pressed only where no printer is
    // installed.
    EXPECT_EQ(runs, QPrinterInfo::availablePrinters().isEmpty() ? 2 : 1);
    EXPECT_TRUE(errors.isEmpty());
}

// The values serve both as object names to look up and as test names, so they have to match the
// window's controls exactly.
INSTANTIATE_TEST_SUITE_P(Controls, PreviewShortcuts,
                         testing::Values("NumEdit1", "AdrockComboBox1", "ppViewer1"),
                         [](const auto &row) { return std::string(row.param); });

} // namespace
