/*
 * Runs small in-memory reports end to end and compares the pages they yield: what text is printed,
 * where and on which page. Three fixtures build a grouped sales report, a detail band that grows
 * with its text, and a summary with a child report, fed by MemoryPipeline objects. report.start()
 * makes the whole first pass, which yields no pages; nextPage() then hands them out one by one
 * during the second, so band handlers run in both passes. Expected positions are sums in
 * millimetres of the margin, the band heights above and the component's own offset.
 */
#include "platform/core/Error.h"
#include "platform/report/FieldText.h"
#include "platform/report/Label.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"
#include "platform/report/RunningTotal.h"
#include "platform/report/SubReport.h"
#include "platform/report/SystemVariable.h"
#include "platform/report/TextMeasure.h"
#include "report/ReportTestSupport.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace platform::report;
using reporttest::arial;
using reporttest::pageOf;
using reporttest::printAll;
using reporttest::textsNamed;

namespace {

// The part before the semicolon formats positive amounts and zero, the part after it negative
// ones: 15.0 prints as 15,00, zero as 0,00 and -1.75 as (1,75).
const QString Amount = QStringLiteral("#,0.00;(#,0.00)");

// Places the field 0.5 mm below the band's top, the offset that the position tests add to their
// sums. The component is returned so that a caller can still adjust it.
FieldText *addField(Band &band, const QString &name, const QString &field, double left,
                    double width = 0, const QString &format = QString())
{
    auto *text = band.add<FieldText>(name);
    text->setField(field);
    text->setGeometry(left, 0.5, width);
    text->setFont(arial(8));
    text->setDisplayFormat(format);
    return text;
}

// The band holding the total decides when it prints, and the reset group decides when it starts
// again from zero; nullptr lets it run over the whole report.
RunningTotal *addTotal(Band &band, const QString &name, const Group *reset, double left)
{
    auto *total = band.add<RunningTotal>(name);
    total->setField(QStringLiteral("AMOUNT"));
    total->setDisplayFormat(Amount);
    total->setResetGroup(reset);
    total->setGeometry(left, 0.5, 30);
    total->setAlignment(Qt::AlignRight);
    return total;
}

// Sales by region and city: two nested groups, totals at three scopes and a grand total.
class ReportBands : public testing::Test
{
protected:
    ReportBands()
        : rows({ "REGION", "CITY", "AMOUNT" },
               { { "R1", "C1", 10.0 },
                 { "R1", "C1", 5.0 },
                 { "R1", "C2", 1.5 },
                 { "R2", "C3", -4.0 },
                 { "R2", "C3", 2.25 } })
    {
        report.setPipeline(&rows);
        report.pageHeader().setHeight(10);
        auto *title = report.pageHeader().add<Label>(QStringLiteral("title"));
        title->setCaption(QStringLiteral("Vendas"));

        // Groups nest in the order they are added: REGION outside, CITY inside. Both pointers must
        // be set before the totals below take them as reset groups.
        region = &report.addGroup(QStringLiteral("REGION"));
        city = &report.addGroup(QStringLiteral("CITY"));
        region->header().setHeight(5);
        addField(region->header(), "regionName", "REGION", 0);
        city->header().setHeight(5);
        addField(city->header(), "cityName", "CITY", 5);

        report.detail().setHeight(4);
        addField(report.detail(), "amount", "AMOUNT", 100, 30, Amount)
            ->setAlignment(Qt::AlignRight);

        city->footer().setHeight(5);
        addTotal(city->footer(), "cityTotal", city, 100);
        // Prints with each city but resets with the region, so it grows from 15,00 after C1 to
        // 16,50 after C2.
        addTotal(city->footer(), "regionSoFar", region, 140);
        region->footer().setHeight(5);
        addField(region->footer(), "endedRegion", "REGION", 0);
        addTotal(region->footer(), "regionTotal", region, 100);
        report.summary().setHeight(5);
        addTotal(report.summary(), "grandTotal", nullptr, 100);

        report.pageFooter().setHeight(5);
        report.pageFooter().add<SystemVariable>(QStringLiteral("pageNofM"),
                                                SystemVariable::Kind::PageNofM);
    }

    // Adds one new region and city, whose rows of 1.0 raise the grand total by count. Tests use it
    // to fill several pages.
    void addRows(int count)
    {
        for (int i = 0; i < count; ++i)
            rows.appendRow({ "R9", "C9", 1.0 });
    }

    // Declared before report, which points at it, so that it outlives the report.
    MemoryPipeline rows;
    Report report;
    Group *region = nullptr;
    Group *city = nullptr;
};

TEST_F(ReportBands, TotalsResetPerScopeAndTheGrandTotalNever)
{
    const std::vector<Page> pages = printAll(report);
    // C1 gives 10 + 5 = 15, C2 gives 1.5 and C3 gives -4 + 2.25 = -1.75. Region R1 thus adds up to
    // 16.5, and 16.5 - 1.75 makes the grand total of 14.75.
    EXPECT_EQ(textsNamed(pages, "cityTotal"), QStringList({ "15,00", "1,50", "(1,75)" }));
    EXPECT_EQ(textsNamed(pages, "regionSoFar"), QStringList({ "15,00", "16,50", "(1,75)" }));
    EXPECT_EQ(textsNamed(pages, "regionTotal"), QStringList({ "16,50", "(1,75)" }));
    EXPECT_EQ(textsNamed(pages, "grandTotal"), QStringList({ "14,75" }));
}

TEST_F(ReportBands, HeadersShowTheNewGroupAndFootersTheEndedOne)
{
    const std::vector<Page> pages = printAll(report);
    EXPECT_EQ(textsNamed(pages, "regionName"), QStringList({ "R1", "R2" }));
    EXPECT_EQ(textsNamed(pages, "cityName"), QStringList({ "C1", "C2", "C3" }));
    // A group's end shows only when the next row is read, yet its footer must still print the
    // value before the change: R1 here, not R2.
    EXPECT_EQ(textsNamed(pages, "endedRegion"), QStringList({ "R1", "R2" }));
}

TEST_F(ReportBands, BandsStackInOrderBelowThePageHeader)
{
    const std::vector<Page> pages = printAll(report);
    ASSERT_EQ(pages.size(), 1u);
    // Texts come in print order: page title, region name, city name, first amount. The last three
    // tops are thus 16.85, 21.85 and 26.85 mm.
    const auto runs = pages[0].texts();
    // Page header at the top margin; the body starts below its 10 mm.
    EXPECT_DOUBLE_EQ(runs[0]->box.top(), 6.35);
    EXPECT_EQ(runs[1]->text, QStringLiteral("R1"));
    EXPECT_DOUBLE_EQ(runs[1]->box.top(), 6.35 + 10 + 0.5);
    EXPECT_DOUBLE_EQ(runs[2]->box.top(), 6.35 + 10 + 5 + 0.5); // C1 below R1's header
    EXPECT_DOUBLE_EQ(runs[3]->box.top(), 6.35 + 10 + 10 + 0.5); // first amount
    EXPECT_DOUBLE_EQ(runs[3]->box.left(), 6.35 + 100);
    EXPECT_EQ(runs[3]->alignment, Qt::AlignRight);
}

TEST_F(ReportBands, AGroupThatStartsOnANewPageBeginsOne)
{
    region->setStartOnNewPage(true);
    const std::vector<Page> pages = printAll(report);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pageOf(pages, "R1"), 1); // the first group does not leave an empty page
    // R1's closing totals stay on its own page, because its footers print before the break.
    EXPECT_EQ(pageOf(pages, "16,50"), 1);
    EXPECT_EQ(pageOf(pages, "R2"), 2);
    EXPECT_DOUBLE_EQ(pages[1].findText("R2")->box.top(), 6.35 + 10 + 0.5);
    EXPECT_EQ(textsNamed(pages, "pageNofM"), QStringList({ "Página 1 de 2", "Página 2 de 2" }));
}

TEST_F(ReportBands, AHiddenDetailBandStillFeedsTotalsAndItsAfterPrintHandler)
{
    int afterPrint = 0;
    report.detail().afterPrint = [&] { ++afterPrint; };
    // This handler runs once per run, ahead of the first pass, so the band is hidden in both
    // passes.
    report.beforePrint = [this] { report.detail().setVisible(false); };
    const std::vector<Page> pages = printAll(report);
    EXPECT_EQ(afterPrint, 2 * rows.rowCount()); // once per row in each pass
    EXPECT_TRUE(textsNamed(pages, "amount").isEmpty());
    EXPECT_EQ(textsNamed(pages, "cityTotal"), QStringList({ "15,00", "1,50", "(1,75)" }));
    EXPECT_EQ(textsNamed(pages, "grandTotal"), QStringList({ "14,75" }));
}

TEST_F(ReportBands, PageNofMIsRightOnEveryPage)
{
    // At 4 mm a row, 150 rows take 600 mm, while a page leaves 297 - 2 * 6.35 - 10 - 5 = 269.3 mm
    // for the body, so at least three pages result.
    addRows(150);
    const std::vector<Page> pages = printAll(report);
    ASSERT_GE(pages.size(), 3u);
    QStringList expected;
    for (std::size_t i = 1; i <= pages.size(); ++i)
        expected << QStringLiteral("Página %1 de %2").arg(i).arg(pages.size());
    EXPECT_EQ(textsNamed(pages, "pageNofM"), expected);
    // The footer sits on the bottom margin.
    EXPECT_DOUBLE_EQ(pages[1].findByName("pageNofM")->box.top(), 297 - 6.35 - 5);
}

TEST_F(ReportBands, DetailsNeverPrintOverThePageFooter)
{
    addRows(150);
    for (const Page &page : printAll(report))
        for (const TextRun *run : page.texts())
            if (run->name == "amount") {
                // The page footer begins at 285.65 mm; 1e-9 allows for rounding in the summed
                // heights.
                EXPECT_LE(run->box.bottom(), 297 - 6.35 - 5 + 1e-9) << page.number();
            }
}

TEST_F(ReportBands, NegativeAmountsTakeParenthesesOrAMinusAsTheirFormatSays)
{
    addField(report.detail(), "signed", "AMOUNT", 150, 30, "#,0.00;-#,0.00");
    const std::vector<Page> pages = printAll(report);
    // Index 3 is the row with -4.0. Both fields read the same value and differ in the negative
    // part of their formats.
    EXPECT_EQ(textsNamed(pages, "amount")[3], QStringLiteral("(4,00)"));
    EXPECT_EQ(textsNamed(pages, "signed")[3], QStringLiteral("-4,00"));
}

TEST_F(ReportBands, AReportWithoutRowsPrintsOnePageWithItsSummary)
{
    // Has the fields but no rows. No group starts, so no group header prints, while the page bands
    // and the summary still do, with a total of zero.
    MemoryPipeline empty({ "REGION", "CITY", "AMOUNT" });
    report.setPipeline(&empty);
    const std::vector<Page> pages = printAll(report);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].findText("Vendas"));
    EXPECT_EQ(textsNamed(pages, "grandTotal"), QStringList({ "0,00" }));
    EXPECT_TRUE(textsNamed(pages, "regionName").isEmpty());
    EXPECT_EQ(textsNamed(pages, "pageNofM"), QStringList({ "Página 1 de 1" }));
}

TEST_F(ReportBands, FirstPassProducesNoPagesYetRaisesTheSameBandEvents)
{
    std::vector<Page> pages;
    QStringList events[2];
    const auto record = [&](const QString &what) {
        // The pass picks the list, so that the two sequences can be compared at the end. During
        // the first pass no page may have reached the test.
        const int pass = report.isSecondPass() ? 1 : 0;
        if (pass == 0) {
            EXPECT_TRUE(pages.empty());
        }
        // With the current amount in the entry, the passes must agree on the data at each event as
        // well as on the order of events.
        events[pass] << what + " " + rows.fieldValue("AMOUNT").toString();
    };
    report.detail().beforePrint = [&] { record("detail before"); };
    report.detail().afterPrint = [&] { record("detail after"); };
    region->footer().afterPrint = [&] { record("region footer"); };
    report.summary().beforePrint = [&] { record("summary"); };
    report.pageFooter().beforePrint = [&] { record("page footer"); };
    int pagesSeenBySecondPass = 0;
    // Runs in both passes; the second overwrites the 0 of the first with the number of pages
    // delivered when the summary prints. The last page is still unfinished then, so the value
    // stays below the total.
    report.summary().afterPrint = [&] { pagesSeenBySecondPass = int(pages.size()); };
    addRows(150);

    // start() returns with the first pass complete and the second not begun, as the two checks on
    // events show.
    const std::unique_ptr<ReportRun> run = report.start();
    EXPECT_FALSE(events[0].isEmpty());
    EXPECT_TRUE(events[1].isEmpty());
    while (std::optional<Page> page = run->nextPage())
        pages.push_back(std::move(*page));
    EXPECT_EQ(events[0], events[1]);
    EXPECT_EQ(int(pages.size()), run->pageCount());
    // Pages reach the device while the second pass still runs.
    EXPECT_GT(pagesSeenBySecondPass, 0);
    EXPECT_LT(pagesSeenBySecondPass, int(pages.size()));
}

TEST_F(ReportBands, EachRunOpensThePipelineOnceAndClosesItAtTheEnd)
{
    int beforePrint = 0;
    report.beforePrint = [&] {
        ++beforePrint;
        EXPECT_FALSE(rows.isOpen()); // the pipeline opens after the report's start
    };
    printAll(report);
    printAll(report);
    // Two runs make four passes, yet the handler and the opening of the pipeline each happen once
    // per run.
    EXPECT_EQ(beforePrint, 2);
    EXPECT_EQ(rows.openCount(), 2);
    EXPECT_FALSE(rows.isOpen());
}

TEST_F(ReportBands, AFailingHandlerStopsTheRunAndClosesThePipeline)
{
    report.detail().afterPrint = [] { throw platform::Error("falhou"); };
    // The handler already fails in the first pass, inside start(), so the caller gets no ReportRun
    // to close; the pipeline has to be closed before the error leaves.
    EXPECT_THROW(report.start(), platform::Error);
    EXPECT_FALSE(rows.isOpen());
}

TEST_F(ReportBands, AStartingRunAbandonsTheUnfinishedOneOfTheSameReport)
{
    addRows(150);
    const std::unique_ptr<ReportRun> first = report.start();
    ASSERT_TRUE(first->nextPage());
    // Both runs share the report and its pipeline, so the new one must end the old one, which then
    // yields an empty optional instead of a page.
    const std::vector<Page> pages = printAll(report);
    EXPECT_TRUE(first->isFinished());
    EXPECT_FALSE(first->nextPage());
    // 14.75 from the five fixed rows plus 150 * 1.0: the new run sums from the first row, wherever
    // the abandoned one had stopped.
    EXPECT_EQ(textsNamed(pages, "grandTotal"), QStringList({ "164,75" }));
}

TEST_F(ReportBands, ASubReportInAPageBandIsRefusedByName)
{
    report.pageFooter().add<SubReport>(QStringLiteral("footerChild"));
    try {
        // The refusal must come from start() itself, before there is a run to take pages from.
        report.start();
        FAIL() << "the run started";
    } catch (const platform::Error &error) {
        EXPECT_NE(error.message().find("footerChild"), std::string::npos) << error.message();
    }
}

// A memo on a page 60 mm high (body 50 mm): rows grow with their text.
class GrowingDetail : public testing::Test
{
protected:
    GrowingDetail()
        : rows({ "NOTE" })
    {
        report.setPipeline(&rows);
        // With margins of 5 mm the body reaches from 5 to 55 mm, the limits the tests check.
        report.pageSetup().paperSize = QSizeF(100, 60);
        report.pageSetup().margins = QMarginsF(5, 5, 5, 5);
        report.detail().setHeight(4);
        report.detail().setDynamicHeight(true);
        memo = addField(report.detail(), "note", "NOTE", 10, 30);
        // Overrides the 0.5 mm offset of addField, so that a row's first line stands at the very
        // top of its band.
        memo->setGeometry(10, 0, 30);
        memo->setWordWrap(true);
        lineHeight = TextMeasure().lineHeight(memo->font());
    }

    // Each word carries its row number: two words of row 3 give "r3w1 r3w2". The part before the
    // first w thus tells the row of a printed line, however the text wraps.
    void addRow(int row, int words)
    {
        QStringList text;
        for (int w = 1; w <= words; ++w)
            text << QStringLiteral("r%1w%2").arg(row).arg(w);
        rows.appendRow({ text.join(' ') });
    }

    MemoryPipeline rows;
    Report report;
    FieldText *memo = nullptr;
    double lineHeight = 0;
};

TEST_F(GrowingDetail, RowsGrowWithTheirLinesAndMoveWholeToTheNextPage)
{
    // 3 + row % 5 gives 3 to 7 words, for example 4 for row 1 and 3 for row 5, so the rows differ
    // in length.
    for (int row = 1; row <= 12; ++row)
        addRow(row, 3 + row % 5);
    const std::vector<Page> pages = printAll(report);
    ASSERT_GE(pages.size(), 2u);

    QMap<QString, int> pageOfRow;
    for (const Page &page : pages) {
        // Starts empty on each page, as distances make sense only between lines of the same page.
        const TextRun *previous = nullptr;
        for (const TextRun *run : page.texts()) {
            EXPECT_GE(run->box.top(), 5 - 1e-9);
            EXPECT_LE(run->box.bottom(), 55 + 1e-9);
            const QString row = run->text.section('w', 0, 0);
            // Every line of a row prints on one page.
            EXPECT_EQ(pageOfRow.value(row, page.number()), page.number()) << row.toStdString();
            // A row not met before falls back to the current page in the check above; from here on
            // it is tied to this page.
            pageOfRow[row] = page.number();
            if (previous) {
                const bool sameRow = previous->text.section('w', 0, 0) == row;
                if (sameRow) {
                    EXPECT_NEAR(run->box.top() - previous->box.top(), lineHeight, 1e-9);
                } else {
                    EXPECT_GE(run->box.top(), previous->box.bottom() - 1e-9);
                }
            }
            previous = run;
        }
    }
    EXPECT_GT(textsNamed(pages, "note").size(), rows.rowCount()); // some rows wrapped
    EXPECT_DOUBLE_EQ(pages[1].texts().front()->box.top(), 5.0);
}

TEST_F(GrowingDetail, EmptyLinesOfTheMemoKeepTheirRoom)
{
    // The empty line between the two words must take a full line height, which puts "dois" two
    // line heights below "um".
    rows.appendRow({ "um\n\ndois" });
    const std::vector<Page> pages = printAll(report);
    const TextRun *first = pages[0].findText("um");
    const TextRun *third = pages[0].findText("dois");
    ASSERT_TRUE(first && third);
    EXPECT_NEAR(third->box.top() - first->box.top(), 2 * lineHeight, 1e-9);
}

TEST_F(GrowingDetail, ARowTallerThanAPageBreaksBetweenItsLines)
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("linha%1").arg(i);
    rows.appendRow({ lines.join('\n') });
    const std::vector<Page> pages = printAll(report);
    ASSERT_GE(pages.size(), 3u);
    // Equal lists mean that no line is lost, repeated or reordered at a page break.
    EXPECT_EQ(textsNamed(pages, "note"), lines);
    for (const Page &page : pages)
        for (const TextRun *run : page.texts())
            EXPECT_LE(run->box.bottom(), 55 + 1e-9);
}

// A summary holding a child report of index quotes.
class ChildReport : public testing::Test
{
protected:
    ChildReport()
        : rows({ "AMOUNT" }, { { 1.0 }, { 2.0 } })
        , quotes({ "INDICE", "VALOR" })
    {
        report.setPipeline(&rows);
        report.pageSetup().margins = QMarginsF(8, 6.35, 6.35, 6.35);
        report.detail().setHeight(4);
        report.summary().setHeight(7.41);
        report.summary().setDynamicHeight(true);
        auto *total = report.summary().add<Label>(QStringLiteral("grandCaption"));
        total->setCaption(QStringLiteral("TOTAL GERAL"));
        total->setGeometry(0, 2.12);
        sub = report.summary().add<SubReport>(QStringLiteral("quotes"));
        // The child starts at 7.41, where the summary's fixed height ends, so the band needs its
        // dynamic height to make room for it.
        sub->setGeometry(20, 7.41, 100);
        Report &child = sub->report();
        child.setPipeline(&quotes);
        child.title().setHeight(7.41);
        auto *caption = child.title().add<Label>(QStringLiteral("quoteTitle"));
        caption->setCaption(QStringLiteral("Cotação Índices"));
        caption->setGeometry(0.27, 0);
        child.detail().setHeight(3.18);
        addField(child.detail(), "index", "INDICE", 0.27, 17.2);
        addField(child.detail(), "quote", "VALOR", 20.11, 17.2, "#,0.00;-#,0.00");
        report.pageFooter().setHeight(5);
        report.pageFooter().add<SystemVariable>(QStringLiteral("pageNofM"),
                                                SystemVariable::Kind::PageNofM);
    }

    MemoryPipeline rows;
    MemoryPipeline quotes;
    Report report;
    SubReport *sub = nullptr;
};

TEST_F(ChildReport, PrintsBelowTheSummaryAtItsPlaceWhenItHasRows)
{
    quotes.appendRow({ "2 - IGPM", -3.5 });
    quotes.appendRow({ "3 - INPC", 1234.5 });
    const std::vector<Page> pages = printAll(report);
    ASSERT_EQ(pages.size(), 1u);
    // Takes the caption's own offset off again to get the top of the band.
    const double summaryTop = pages[0].findText("TOTAL GERAL")->box.top() - 2.12;
    const TextRun *title = pages[0].findText("Cotação Índices");
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->box.top(), summaryTop + 7.41);
    // Left margin, sub-report and caption offsets add up to 28.27 mm; the child adds no margin of
    // its own.
    EXPECT_DOUBLE_EQ(title->box.left(), 8 + 20 + 0.27);
    EXPECT_EQ(textsNamed(pages, "quote"), QStringList({ "-3,50", "1.234,50" }));
    // Sub-report offset, child title height and the 0.5 mm of addField: 15.32 mm below the
    // summary's top.
    EXPECT_DOUBLE_EQ(pages[0].findText("-3,50")->box.top(), summaryTop + 7.41 + 7.41 + 0.5);
    EXPECT_FALSE(quotes.isOpen());
}

TEST_F(ChildReport, PrintsNothingWithoutRows)
{
    const std::vector<Page> pages = printAll(report);
    EXPECT_TRUE(pages[0].findText("TOTAL GERAL"));
    // Without rows even the child's title is left out, unlike a main report, which still prints
    // its page and summary.
    EXPECT_FALSE(pages[0].findText("Cotação Índices"));
}

TEST_F(ChildReport, AHandlerCanHideItBeforeTheSummaryPrints)
{
    quotes.appendRow({ "2 - IGPM", 1.0 });
    report.summary().beforePrint = [this] { sub->setVisible(false); };
    const std::vector<Page> pages = printAll(report);
    EXPECT_FALSE(pages[0].findText("Cotação Índices"));
}

TEST_F(ChildReport, ItsRowsCountInThePageCount)
{
    // 120 rows of 3.18 mm need 381.6 mm, more than one page can hold.
    for (int i = 0; i < 120; ++i)
        quotes.appendRow({ QStringLiteral("%1 - X").arg(i), double(i) });
    const std::vector<Page> pages = printAll(report);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(textsNamed(pages, "quote").size(), 120);
    // arg() replaces both %1 with the same number, since page number and page count are equal on
    // the last page.
    EXPECT_EQ(textsNamed(pages, "pageNofM").last(),
              QStringLiteral("Página %1 de %1").arg(pages.size()));
}

} // namespace
