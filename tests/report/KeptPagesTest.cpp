// A file or a printer takes the pages its run laid out while counting them: the report's bands
// and handlers run once, and the page count texts read as a second pass would print them.
#include "platform/report/FieldText.h"
#include "platform/report/Image.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/PdfDevice.h"
#include "platform/report/PrinterDevice.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"
#include "platform/report/Shape.h"
#include "platform/report/SystemVariable.h"
#include "report/ReportTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::report;
using reporttest::arial;
using reporttest::printAll;
using reporttest::textsNamed;

namespace {

// Each row is 10 mm high and about 249 mm remain of the 297 once margins, header and footer are
// taken off. That makes 24 rows a page and 13 pages, enough for the tests that demand more than
// 10.
constexpr int Rows = 300;

// Takes the pages as a file or a printer does, and keeps them for the test; may stop the
// count at a page.
class KeepingDevice : public ReportDevice
{
public:
    // True asks the report to hand over the pages laid out during the count instead of running its
    // bands a second time.
    bool keepsCountedPages() const override { return true; }
    // Returning false stops the count. The page that reaches stopAt is already laid out by then,
    // footer included.
    bool countingPage(int pagesCounted) override { return pagesCounted != stopAt; }
    void consume(std::unique_ptr<ReportRun> run) override
    {
        // An empty optional marks the end of the run. Each page is moved into the vector, which
        // outlives the run: the run is owned by this call and destroyed when it returns.
        while (std::optional<Page> page = run->nextPage())
            pages.push_back(std::move(*page));
    }

    // The default 0 lets the count go through to the last page.
    int stopAt = 0;
    std::vector<Page> pages;
};

// Everything a device paints of an item, to compare pages item by item.
QString describe(const PageItem &item)
{
    // Seventeen significant digits tell any two different doubles apart, so equal descriptions
    // mean exactly equal geometry, with no tolerance.
    const auto rect = [](const QRectF &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x(), 0, 'g', 17).arg(r.y(), 0, 'g', 17)
            .arg(r.width(), 0, 'g', 17).arg(r.height(), 0, 'g', 17);
    };
    if (const auto *run = std::get_if<TextRun>(&item))
        return QStringLiteral("text %1 [%2] %3 %4 %5")
            .arg(run->name, run->text, rect(run->box), run->font.toString())
            .arg(int(run->alignment));
    // The end points are packed into a rectangle running from p1 to p2. A line drawn the other way
    // gets a negative width or height, so its direction is compared too.
    if (const auto *line = std::get_if<LineItem>(&item))
        return QStringLiteral("line %1 %2")
            .arg(rect(QRectF(line->line.p1(), line->line.p2())))
            .arg(line->weight);
    if (const auto *box = std::get_if<RectItem>(&item))
        return QStringLiteral("rect %1 %2 %3 %4")
            .arg(rect(box->box), box->fill.name(), box->pen.name())
            .arg(box->penWeight);
    // Whatever is not text, line or rectangle must be an image. Another kind of item would make
    // std::get throw std::bad_variant_access, so a new kind needs its own branch above.
    const auto &image = std::get<ImageItem>(item);
    // The cache key is shared by copies of one image and differs between images built separately.
    // Both passes must therefore carry the same picture data, not merely equal pixels.
    return QStringLiteral("image %1 %2 %3")
        .arg(rect(image.box), rect(image.target))
        .arg(image.image.cacheKey());
}

// One string per item, in the order the page holds them, so a change in painting order also counts
// as a difference. With the page number first, a failed comparison shows which page it concerns.
QStringList describe(const Page &page)
{
    QStringList items { QStringLiteral("page %1").arg(page.number()) };
    for (const PageItem &item : page.items())
        items.append(describe(item));
    return items;
}

// Limits pdftotext to one page by giving the same number as first and last page; the closing "-"
// sends the text to standard output. The wait has no time limit.
QString pdfPageText(const QString &file, int page)
{
    QProcess process;
    const QString number = QString::number(page);
    process.start(QStringLiteral("pdftotext"),
                  { QStringLiteral("-f"), number, QStringLiteral("-l"), number, file,
                    QStringLiteral("-") });
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A numbered list over a dozen pages, with the page count in the header at its natural width,
// "Página N de M" in the footer, twice, and once more in the summary; a logo, a rule and a
// box on every page. Counts what its bands and its handler print.
class KeptPages : public testing::Test
{
protected:
    // Builds the whole report once per test. The handlers capture this and only count, so the
    // counters tell how often the bands really ran.
    KeptPages()
        : rows({ "N", "NAME" })
    {
        // The row number stands in both columns, so a text found on a page can be traced back to
        // its row.
        for (int i = 1; i <= Rows; ++i)
            rows.appendRow({ i, QStringLiteral("Fornecedor nº %1").arg(i) });
        report.setPipeline(&rows);
        report.pageSetup().paperSize = QSizeF(210, 297);
        report.pageSetup().margins = QMarginsF(10, 10, 10, 10);
        report.beforePrint = [this] { ++starts; };

        Band &header = report.pageHeader();
        header.setHeight(20);
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        auto *image = header.add<Image>(QStringLiteral("logo"));
        image->setGeometry(0, 0, 30, 15);
        image->setPicture(logo);
        image->setStretch(true);
        auto *title = header.add<Label>(QStringLiteral("title"));
        title->setCaption(QStringLiteral("Fornecedores"));
        title->setGeometry(40, 2, 80);
        title->setFont(arial(14, true));
        auto *count = header.add<SystemVariable>(QStringLiteral("pageCount"),
                                                 SystemVariable::Kind::PageCount);
        // No width is given, so the box depends on the digits of the page count, which is unknown
        // while the header is first laid out. The kept pages must still end up with the geometry
        // of a second pass.
        count->setGeometry(180, 2);
        count->setAlignment(Qt::AlignRight);
        count->setFont(arial(9));
        auto *box = header.add<Shape>(QStringLiteral("box"));
        box->setGeometry(130, 2, 20, 10);
        box->setFillColor(Qt::lightGray);
        header.add<Line>(QStringLiteral("rule"))->setGeometry(0, 18, 190);

        Band &detail = report.detail();
        detail.setHeight(10);
        detail.beforePrint = [this] { ++details; };
        auto *number = detail.add<FieldText>(QStringLiteral("number"));
        number->setField(QStringLiteral("N"));
        number->setGeometry(0, 1, 20);
        number->setAlignment(Qt::AlignRight);
        auto *name = detail.add<FieldText>(QStringLiteral("name"));
        name->setField(QStringLiteral("NAME"));
        name->setGeometry(30, 1, 60);

        Band &summary = report.summary();
        summary.setHeight(8);
        summary.beforePrint = [this] { ++summaries; };
        summary.add<SystemVariable>(QStringLiteral("summaryPages"), SystemVariable::Kind::PageNofM)
            ->setGeometry(0, 1);

        Band &footer = report.pageFooter();
        footer.setHeight(8);
        // Counted after printing, so the number of footers equals the number of pages brought to
        // their end.
        footer.afterPrint = [this] { ++footers; };
        auto *pages = footer.add<SystemVariable>(QStringLiteral("pages"),
                                                 SystemVariable::Kind::PageNofM);
        pages->setGeometry(150, 1, 40);
        pages->setAlignment(Qt::AlignRight);
        pages->setFont(arial(8));
        // Too narrow for its text: it grows to the left, as a page count text does.
        auto *narrow = footer.add<SystemVariable>(QStringLiteral("narrowPages"),
                                                  SystemVariable::Kind::PageNofM);
        narrow->setGeometry(60, 1, 5);
        narrow->setAlignment(Qt::AlignRight);
    }

    // The pages of a second pass over the rows, as the viewer has them.
    std::vector<Page> secondPassPages()
    {
        // Printing raises the handler counters, so they go back to zero and what a test reads
        // later belongs to its own run. The pipeline's open count is not reset and still includes
        // this run.
        std::vector<Page> pages = printAll(report);
        starts = details = summaries = footers = 0;
        return pages;
    }

    // Declared before the report, which holds a pointer to it. Members are destroyed in reverse
    // order, so the rows outlive the report.
    MemoryPipeline rows;
    Report report;
    int starts = 0;
    int details = 0;
    int summaries = 0;
    int footers = 0;
};

TEST_F(KeptPages, AreTheSecondPassPagesItemByItem)
{
    // The reference pages come from the same report object, so the pipeline and the handlers must
    // stand a second run.
    const std::vector<Page> expected = secondPassPages();
    ASSERT_GT(expected.size(), 10u);
    KeepingDevice device;
    ASSERT_TRUE(report.printTo(device));
    // An assertion rather than an expectation, because the loop below indexes both vectors up to
    // the expected size.
    ASSERT_EQ(device.pages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(describe(device.pages[i]), describe(expected[i])) << "page " << i + 1;
}

TEST_F(KeptPages, AStoppedCountClosesThePipelineAndPrintsNothingMore)
{
    KeepingDevice device;
    device.stopAt = 2;
    // The stop reaches the caller as an exception, not as a false result.
    EXPECT_THROW(report.printTo(device), GenerationStopped);
    EXPECT_FALSE(rows.isOpen());
    EXPECT_TRUE(device.pages.empty());
    // Pages 1 and 2 were finished, footers included, before the count was refused at 2; no third
    // page was completed.
    EXPECT_EQ(footers, 2);
    EXPECT_LT(details, Rows);
}

// The devices that keep the counted pages, each printing into a PDF file.
struct DeviceCase
{
    const char *name;
    // Returns what printTo returned, so that print() below can check it.
    std::function<bool(Report &, const QString &file)> print;
};

// gtest finds this overload through the type's namespace and uses it to show the parameter.
// Without it, gtest would fall back to dumping the bytes of the struct.
void PrintTo(const DeviceCase &c, std::ostream *out)
{
    *out << c.name;
}

// KeptPages is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class KeptPagesOnADevice : public KeptPages, public testing::WithParamInterface<DeviceCase>
{
protected:
    // A skip or a failed assertion in SetUp keeps the test body from running.
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/pdftotext")))
            GTEST_SKIP() << "poppler-utils is not installed";
        ASSERT_TRUE(dir.isValid());
    }

    // The file lies in the temporary folder and vanishes with the fixture, so it has to be read
    // within the test.
    QString print()
    {
        const QString file = dir.filePath(QStringLiteral("fornecedores.pdf"));
        EXPECT_TRUE(GetParam().print(report, file));
        return file;
    }

    QTemporaryDir dir;
};

TEST_P(KeptPagesOnADevice, RunsTheBandsAndHandlersOnce)
{
    // This run must come first: it supplies the page count and zeroes the counters, which then
    // describe only the print that follows.
    const int pageCount = int(secondPassPages().size());
    print();
    EXPECT_EQ(starts, 1);
    // One call per row. A separate counting pass would have doubled it to 600.
    EXPECT_EQ(details, Rows);
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(footers, pageCount);
    EXPECT_EQ(rows.openCount(), 2); // the second pass above, then this run's one
    EXPECT_FALSE(rows.isOpen());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Devices, KeptPagesOnADevice, testing::Values(
    DeviceCase{"PdfFile", [](Report &report, const QString &file) {
        PdfDevice pdf(file);
        return report.printTo(pdf);
    }},
    DeviceCase{"PrinterToFile", [](Report &report, const QString &file) {
        PrintSettings settings;
        // A print dialog would wait for a user and block the test.
        settings.showPrintDialog = false;
        PrinterDevice printer(settings);
        // The output is redirected to a PDF file before printTo, so no real printer is needed.
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(file);
        return report.printTo(printer);
    }}),
    [](const testing::TestParamInfo<DeviceCase> &row) { return std::string(row.param.name); });
// clang-format on

// A page of the run, picked from its page count.
struct PageCase
{
    const char *name;
    // A function of the count, since the number of pages is known only once the report has run.
    // Lambdas convert to this pointer as long as they capture nothing.
    int (*number)(int pageCount);
};

void PrintTo(const PageCase &c, std::ostream *out)
{
    *out << c.name;
}

class KeptPage : public KeptPages, public testing::WithParamInterface<PageCase>
{
};

// Checks one page in two ways: by the texts it must say, and against the same page of a second
// pass. With 13 pages the middle row picks (13 + 1) / 2 = 7.
TEST_P(KeptPage, SaysItsNumberAndTheCountAndHoldsItsRows)
{
    const std::vector<Page> expected = secondPassPages();
    const int count = int(expected.size());
    const int number = GetParam().number(count);
    const Page &reference = expected[std::size_t(number - 1)];
    const QString pageOfPages = QStringLiteral("Página %1 de %2").arg(number).arg(count);
    // Makes sure that the reference itself says the right thing; otherwise two equally wrong pages
    // would pass.
    ASSERT_EQ(reference.findByName(QStringLiteral("pages"))->text, pageOfPages);

    KeepingDevice device;
    ASSERT_TRUE(report.printTo(device));
    ASSERT_EQ(int(device.pages.size()), count);
    // Page numbers start at 1 and the vector at 0.
    const Page &page = device.pages[std::size_t(number - 1)];
    EXPECT_EQ(page.number(), number);
    EXPECT_EQ(page.findByName(QStringLiteral("pages"))->text, pageOfPages);
    // The box is only 5 mm wide, yet the text must be there in full.
    EXPECT_EQ(page.findByName(QStringLiteral("narrowPages"))->text, pageOfPages);
    EXPECT_EQ(page.findByName(QStringLiteral("pageCount"))->text, QString::number(count));
    // Compares the row numbers on the page first, so a row that slipped to another page shows up
    // more readably than in the full description below.
    EXPECT_EQ(textsNamed({ page }, QStringLiteral("number")),
              textsNamed({ reference }, QStringLiteral("number")));
    EXPECT_EQ(describe(page), describe(reference));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, KeptPage, testing::Values(
    PageCase{"First",  [](int) { return 1; }},
    PageCase{"Middle", [](int count) { return (count + 1) / 2; }},
    PageCase{"Last",   [](int count) { return count; }}),
    [](const testing::TestParamInfo<PageCase> &row) { return std::string(row.param.name); });
// clang-format on

TEST_F(KeptPages, APdfFileSaysPageNofMOnEveryPage)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/pdftotext")))
        GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fornecedores.pdf"));
    PdfDevice pdf(file);
    ASSERT_TRUE(report.printTo(pdf));
    // Read after printing, when the report knows its count.
    const int count = report.pageCount();
    ASSERT_GT(count, 10);
    // The first, middle and last page stand for the rest, which saves starting pdftotext for every
    // page.
    for (const int number : { 1, (count + 1) / 2, count }) {
        const QString text = pdfPageText(file, number);
        EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de %2").arg(number).arg(count)))
            << "page " << number << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("…"))) << "page " << number;
    }
    // The last row must be on the last page and the first row on the first, so no rows were lost
    // at either end.
    EXPECT_TRUE(pdfPageText(file, count).contains(QStringLiteral("Fornecedor nº %1").arg(Rows)));
    // "Fornecedor nº 1" is also the start of "Fornecedor nº 10", so the pattern refuses a digit
    // after the 1.
    EXPECT_TRUE(pdfPageText(file, 1).contains(
        QRegularExpression(QStringLiteral("Fornecedor nº 1(?!\\d)"))));
}

} // namespace
