/*
 * Previews a report in a ReportViewer and checks what it shows, signals and leaves open.
 * report.print() puts page 1 on show while a first pass still counts the pages, then returns;
 * later pages are produced as the event loop turns or when navigation asks for them. The tests
 * therefore look at different moments: during the count through statusChanged, right after
 * print(), and after processEvents(). An open rows pipeline means that a run is still unfinished.
 */
#include "platform/report/ReportViewer.h"
#include "platform/core/Error.h"
#include "platform/report/FieldText.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"
#include "platform/report/SystemVariable.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// Two hundred numbered rows, about four pages, previewed in an 800 x 600 viewer.
class Viewer : public testing::Test
{
protected:
    Viewer()
        : rows({ "N" })
    {
        for (int i = 1; i <= 200; ++i)
            rows.appendRow({ i });
        report.setPipeline(&rows);
        report.detail().setHeight(4);
        report.detail().add<FieldText>(QStringLiteral("n"))->setField(QStringLiteral("N"));
        report.pageFooter().setHeight(5);
        report.pageFooter().add<SystemVariable>(QStringLiteral("page"));
        viewer.resize(800, 600);
        viewer.show();
        viewer.setReport(&report);
    }

    // ASSERT_TRUE returns from this helper only, not from the test that calls it. Exceptions from
    // print() pass through to the caller.
    void printToScreen()
    {
        report.printSettings().deviceType = QStringLiteral("Screen");
        ASSERT_TRUE(report.print());
    }

    // Each turn of the event loop lets the viewer produce more pages. The bound keeps a stalled
    // viewer from hanging the test; the caller's check on the page count then fails instead.
    void waitForAllPages()
    {
        for (int i = 0; i < 10000 && viewer.generatedPageCount() < viewer.pageCount(); ++i)
            QApplication::processEvents();
    }

    MemoryPipeline rows;
    Report report;
    // Declared last and so destroyed first, while the report it shows and that report's rows still
    // exist.
    ReportViewer viewer;
};

TEST_F(Viewer, ShowsThePageAsSoonAsItExistsAndTheRestWhileIdle)
{
    // The spies must exist before printing starts, or the signals sent during the count would be
    // missed.
    QSignalSpy pages(&viewer, &ReportViewer::pageChanged);
    QSignalSpy status(&viewer, &ReportViewer::statusChanged);
    printToScreen();
    ASSERT_GE(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_EQ(viewer.generatedPageCount(), 1);
    // The second pass has given only page 1 and still needs the rows for the others.
    EXPECT_TRUE(rows.isOpen());
    // Page 1 shows before the count and again, final, once the pages are counted.
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 1);
    EXPECT_EQ(pages.at(1).at(0).toInt(), 1);
    EXPECT_EQ(viewer.status(), QStringLiteral("Página 1 de %1").arg(viewer.pageCount()));
    // The first page ahead of the count, each page as the first pass counts it, the page shown.
    ASSERT_EQ(status.count(), viewer.pageCount() + 2);
    EXPECT_EQ(status.at(0).at(0).toString(), QStringLiteral("Página 1 de …"));
    // Entry 0 belongs to the early page, so the count of i + 1 pages sits at index i + 1. With
    // three pages the list has 1 + 3 + 1 = 5 entries.
    for (int i = 0; i < viewer.pageCount(); ++i)
        EXPECT_EQ(status.at(i + 1).at(0).toString(),
                  QStringLiteral("Páginas geradas: %1").arg(i + 1));

    waitForAllPages();
    EXPECT_EQ(viewer.generatedPageCount(), viewer.pageCount());
    EXPECT_FALSE(rows.isOpen()); // the run ended with its last page
    EXPECT_EQ(viewer.page(2)->findByName("page")->text, QStringLiteral("2"));
}

TEST_F(Viewer, TheFirstPageShowsWhileThePagesAreCountedAndIsThenCompleted)
{
    report.pageFooter().add<SystemVariable>(QStringLiteral("nofm"), SystemVariable::Kind::PageNofM);
    QStringList whileCounting;
    // Runs inside the count, before print() returns, and reads page 1 as shown at that moment: its
    // rows are there, but its total is still an ellipsis.
    QObject::connect(&viewer, &ReportViewer::statusChanged, [&](const QString &status) {
        if (status == QStringLiteral("Páginas geradas: 2")) {
            if (const Page *shown = viewer.page(viewer.absolutePageNo()))
                whileCounting << shown->findByName(QStringLiteral("nofm"))->text
                              << shown->findByName(QStringLiteral("n"))->text;
        }
    });
    printToScreen();
    EXPECT_EQ(whileCounting, QStringList({ QStringLiteral("Página 1 de …"), QStringLiteral("1") }));
    ASSERT_GE(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_EQ(viewer.page(1)->findByName(QStringLiteral("nofm"))->text,
              QStringLiteral("Página 1 de %1").arg(viewer.pageCount()));
}

TEST_F(Viewer, StoppedWhileCountingLeavesNoPage)
{
    QObject::connect(&viewer, &ReportViewer::statusChanged, [this](const QString &status) {
        if (status == QStringLiteral("Páginas geradas: 2"))
            viewer.stopGeneration();
    });
    // Stopping makes print() throw and also drops the early page, whereas a failure during the
    // count keeps it.
    EXPECT_THROW(printToScreen(), GenerationStopped);
    EXPECT_EQ(viewer.generatedPageCount(), 0);
    EXPECT_EQ(viewer.absolutePageNo(), 0);
    EXPECT_FALSE(rows.isOpen());
}

// Never a blank page under a count: the page shown stays, and the status says why the count
// ended.
TEST_F(Viewer, AFailureWhileCountingKeepsTheEarlyPageAndSaysWhy)
{
    // Row 150 lies beyond page 1, so that page is already on show when the count fails.
    report.detail().afterPrint = [this] {
        if (!report.isSecondPass() && rows.fieldValue("N").toInt() == 150)
            throw platform::Error("sem conexão");
    };
    report.printSettings().deviceType = QStringLiteral("Screen");
    EXPECT_THROW(report.print(), platform::Error);
    EXPECT_EQ(viewer.generatedPageCount(), 1);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_EQ(viewer.status(), QStringLiteral("sem conexão"));
    EXPECT_FALSE(rows.isOpen());
}

TEST_F(Viewer, AFailureWhileProducingLaterPagesIsToldNotThrown)
{
    // Fails in the second pass only, so the count succeeds and print() returns normally. The error
    // then rises while later pages are produced, with no print() call left to throw from, and
    // arrives as a signal and as the status.
    report.detail().afterPrint = [this] {
        if (report.isSecondPass() && rows.fieldValue("N").toInt() == 150)
            throw platform::Error("sem conexão");
    };
    QSignalSpy failed(&viewer, &ReportViewer::generationFailed);
    printToScreen();
    for (int i = 0; i < 10000 && failed.isEmpty(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("sem conexão"));
    EXPECT_EQ(viewer.status(), QStringLiteral("sem conexão"));
    EXPECT_FALSE(rows.isOpen());
    EXPECT_LT(viewer.generatedPageCount(), viewer.pageCount());
}

TEST_F(Viewer, NavigatesFirstPriorNextLastAndAbsolute)
{
    printToScreen();
    // Created after printing, so it records the navigation alone.
    QSignalSpy pages(&viewer, &ReportViewer::pageChanged);
    const int last = viewer.pageCount();
    viewer.nextPage();
    EXPECT_EQ(viewer.absolutePageNo(), 2);
    // Moves to a page that may not exist yet; the viewer has to produce it within the call, as the
    // test gives the event loop no turn here.
    viewer.lastPage();
    EXPECT_EQ(viewer.absolutePageNo(), last);
    viewer.nextPage(); // nothing after the last page
    viewer.priorPage();
    EXPECT_EQ(viewer.absolutePageNo(), last - 1);
    viewer.firstPage();
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    viewer.gotoPage(3);
    EXPECT_EQ(viewer.absolutePageNo(), 3);
    // Numbers out of range are clamped: 0 goes to the first page, 999 to the last.
    viewer.gotoPage(0);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    viewer.gotoPage(999);
    EXPECT_EQ(viewer.absolutePageNo(), last);
    EXPECT_EQ(viewer.status(), QStringLiteral("Página %1 de %1").arg(last));
    QList<int> seen;
    for (const QList<QVariant> &signal : pages)
        seen << signal.at(0).toInt();
    // nextPage() on the last page leaves no entry, because the page shown did not change.
    EXPECT_EQ(seen, QList<int>({ 2, last, last - 1, 1, 3, 1, last }));
}

TEST_F(Viewer, ZoomFitsPageWidthWholePageOrAPercentage)
{
    printToScreen();
    const QSize view = viewer.viewport()->size();
    EXPECT_EQ(viewer.zoomSetting(), ReportViewer::ZoomSetting::PageWidth);
    // An A4 page is 210 by 297 mm; fitting its width leaves PageMargin pixels free on both sides.
    EXPECT_NEAR(viewer.pixelsPerMm() * 210, view.width() - 2 * ReportViewer::PageMargin, 1e-6);

    viewer.setZoomSetting(ReportViewer::ZoomSetting::WholePage);
    // Read again, because a scroll bar that disappears changes the size of the viewport.
    const QSize whole = viewer.viewport()->size();
    EXPECT_NEAR(viewer.pixelsPerMm() * 297, whole.height() - 2 * ReportViewer::PageMargin, 1e-6);
    EXPECT_LE(viewer.pixelsPerMm() * 210, whole.width());
    EXPECT_EQ(viewer.verticalScrollBar()->maximum(), 0);

    viewer.setZoomPercentage(100);
    EXPECT_EQ(viewer.zoomSetting(), ReportViewer::ZoomSetting::Percentage);
    // An inch is 25.4 mm, so at 96 dpi 100 percent is about 3.78 pixels per mm and 50 percent
    // about 1.89.
    EXPECT_NEAR(viewer.pixelsPerMm(), viewer.logicalDpiX() / 25.4, 1e-9);
    viewer.setZoomPercentage(50);
    EXPECT_EQ(viewer.zoomPercentage(), 50);
    EXPECT_NEAR(viewer.pixelsPerMm(), viewer.logicalDpiX() / 25.4 / 2, 1e-9);
}

TEST_F(Viewer, ScrollsThePageByLineIncrements)
{
    printToScreen();
    QScrollBar *vertical = viewer.verticalScrollBar();
    EXPECT_EQ(vertical->singleStep(), ReportViewer::LineIncrement);
    EXPECT_EQ(viewer.horizontalScrollBar()->singleStep(), ReportViewer::LineIncrement);
    // At page width an A4 page is taller than the view.
    const int page = qCeil(297 * viewer.pixelsPerMm()) + 2 * ReportViewer::PageMargin;
    // The scroll range is what the view cannot show of the page and its margins. The page height
    // is rounded up to whole pixels: at 3.7 pixels per mm, 1098.9 becomes 1099.
    EXPECT_EQ(vertical->maximum(), page - viewer.viewport()->height());
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(vertical->value(), ReportViewer::LineIncrement);
    viewer.nextPage();
    EXPECT_EQ(vertical->value(), 0); // a new page shows from its top
}

TEST_F(Viewer, PaintsThePageOnItsBackground)
{
    printToScreen();
    const QImage shot = viewer.viewport()->grab().toImage();
    const QPoint insidePage(viewer.viewport()->width() / 2, ReportViewer::PageMargin + 5);
    // This point lies five pixels below the page's top edge, while (5, 5) falls in the gap around
    // the page.
    EXPECT_EQ(shot.pixelColor(insidePage), viewer.palette().color(QPalette::Base));
    EXPECT_NE(shot.pixelColor(5, 5), viewer.palette().color(QPalette::Base));
}

TEST_F(Viewer, PrintsTheReportShownToThePrinter)
{
    // With a real printer the output would go to paper, not to the file checked below.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    QTemporaryDir dir;
    report.printSettings().showPrintDialog = false;
    report.printSettings().defaultFileName = dir.filePath(QStringLiteral("viewer.pdf"));
    printToScreen();
    viewer.print(); // without printers the printer writes the default file
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("viewer.pdf"))).size(), 0);
    // The preview held the pipeline open after its first page; printing must not leave that run
    // behind.
    EXPECT_FALSE(rows.isOpen());
}

TEST_F(Viewer, AReportDestroyedFirstLeavesTheViewerEmpty)
{
    // Kept on the heap so that it can be destroyed while the viewer still shows it.
    auto shortLived = std::make_unique<Report>();
    shortLived->setPipeline(&rows);
    viewer.setReport(shortLived.get());
    ASSERT_TRUE(shortLived->print());
    shortLived.reset();
    EXPECT_EQ(viewer.report(), nullptr);
    EXPECT_EQ(viewer.generatedPageCount(), 0);
    EXPECT_FALSE(rows.isOpen());
    // Work queued for later pages must not reach the destroyed report.
    QApplication::processEvents();
}

// Uses no fixture, because the Viewer fixture would attach a viewer to its report.
TEST(ViewerDevice, PrintingToTheScreenNeedsAViewer)
{
    MemoryPipeline rows({ "N" });
    Report report;
    report.setPipeline(&rows);
    EXPECT_THROW(report.print(), platform::Error);
}

} // namespace
