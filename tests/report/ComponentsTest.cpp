/*
 * Checks what report components turn into on a printed page. The tests add components to a band,
 * print the report through printAll and read the page's items back: text runs, lines, rectangles
 * and images. A component's geometry is relative to its band, so expected positions add the
 * margins, 10 to the left and 5 to the top. Expected text widths are measured with TextMeasure in
 * the same font, so they hold whatever fonts the machine has.
 */
#include "platform/report/CheckMark.h"
#include "platform/report/FieldText.h"
#include "platform/report/Image.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"
#include "platform/report/Shape.h"
#include "platform/report/SystemVariable.h"
#include "platform/report/TextMeasure.h"
#include "report/ReportTestSupport.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace platform::report;
using reporttest::arial;
using reporttest::printAll;
using reporttest::textsNamed;

namespace {

// One row, one page: a page header whose components are read back from the page, where the
// header's top left corner is (10, 5).
class Components : public testing::Test
{
protected:
    Components()
        : rows({ "CODE" }, { { 7 } })
    {
        report.setPipeline(&rows);
        report.pageSetup().margins = QMarginsF(10, 5, 10, 5);
        report.pageHeader().setHeight(40);
    }

    // A page holds its items as variants; this copies out those of one type in page order. The
    // tests index the result by the order in which they added the components.
    template<class T> std::vector<T> itemsOf(const Page &page) const
    {
        std::vector<T> found;
        for (const PageItem &item : page.items())
            if (const T *wanted = std::get_if<T>(&item))
                found.push_back(*wanted);
        return found;
    }

    Page onlyPage()
    {
        std::vector<Page> pages = printAll(report);
        EXPECT_EQ(pages.size(), 1u);
        return std::move(pages.front());
    }

    MemoryPipeline rows;
    Report report;
};

TEST_F(Components, TextRunsCarryTheirFontBoxAndAlignment)
{
    auto *title = report.pageHeader().add<Label>(QStringLiteral("title"));
    title->setCaption(QStringLiteral("Títulos a Pagar por Objeto de Custo"));
    // Only left, top and width are given, so the height must come out as one line of the font. On
    // the page the box starts at 10 + 107.42 = 117.42 and 5 + 9.26 = 14.26.
    title->setGeometry(107.42, 9.26, 87.58);
    title->setFont(arial(14, true));
    title->setAlignment(Qt::AlignRight);
    const Page page = onlyPage();
    const TextRun *run = page.findByName("title");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->text, QStringLiteral("Títulos a Pagar por Objeto de Custo"));
    EXPECT_EQ(run->font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(run->font.pointSizeF(), 14);
    EXPECT_TRUE(run->font.bold());
    EXPECT_FALSE(run->font.italic());
    EXPECT_EQ(run->alignment, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(run->box.left(), 10 + 107.42);
    EXPECT_DOUBLE_EQ(run->box.top(), 5 + 9.26);
    EXPECT_DOUBLE_EQ(run->box.width(), 87.58);
    EXPECT_NEAR(run->box.height(), TextMeasure().lineHeight(arial(14, true)), 1e-9);
}

// A caption wider than its box prints whole: its box grows from the aligned side, and stays in
// the band. The header's left edge is at 10 mm on the page.
TEST_F(Components, ACaptionWiderThanItsBoxGrowsFromItsAlignedSideWithinTheBand)
{
    const QString caption = QStringLiteral("Objeto Custo:");
    const double width = TextMeasure().width(caption, arial(10));
    struct Case
    {
        const char *name;
        double left;
        Qt::Alignment alignment;
        double expectedLeft; // on the page
    };
    // Each box is 10 wide. If the caption measured 24, the right-aligned box would keep its right
    // edge at 50 and start at 26, and the centred one would keep its middle at 45 and start at 33.
    // At the band's edge the box would start at 20 - 24 = -4, left of the band, so it is held at
    // 10 and grows to the right instead.
    const Case cases[] = {
        { "rightAligned", 30, Qt::AlignRight, 10 + 30 + 10 - width },
        { "rightAlignedAtTheBandsEdge", 0, Qt::AlignRight, 10 },
        { "leftAligned", 30, Qt::AlignLeft, 10 + 30 },
        { "centred", 30, Qt::AlignHCenter, 10 + 30 + 5 - width / 2 },
    };
    for (const Case &c : cases) {
        auto *label = report.pageHeader().add<Label>(QString::fromLatin1(c.name));
        label->setCaption(caption);
        label->setGeometry(c.left, 0, 10);
        label->setFont(arial(10));
        label->setAlignment(c.alignment);
    }
    const Page page = onlyPage();
    for (const Case &c : cases) {
        const TextRun *run = page.findByName(QString::fromLatin1(c.name));
        ASSERT_TRUE(run) << c.name;
        EXPECT_EQ(run->text, caption) << c.name;
        EXPECT_NEAR(run->box.left(), c.expectedLeft, 1e-9) << c.name;
        EXPECT_NEAR(run->box.width(), width, 1e-9) << c.name;
    }
}

// Unlike a caption, a field's text keeps to its box: it is shortened until the text and its
// ellipsis together fit into the 20 given. U+2026 is the single ellipsis character, not three
// dots.
TEST_F(Components, AFieldWiderThanItsBoxIsCutWithAnEllipsisInsideIt)
{
    MemoryPipeline names({ "NAME" }, { { QStringLiteral("TRANSPORTADORA INTERESTADUAL LTDA") } });
    // Replaces the fixture's rows. The report is given only the address, so names has to live
    // until the page has been printed.
    report.setPipeline(&names);
    auto *field = report.pageHeader().add<FieldText>(QStringLiteral("name"));
    field->setField(QStringLiteral("NAME"));
    field->setGeometry(20, 0, 20);
    field->setFont(arial(8));
    const Page page = onlyPage();
    const TextRun *run = page.findByName("name");
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->text.endsWith(QChar(0x2026))) << run->text.toStdString();
    EXPECT_DOUBLE_EQ(run->box.width(), 20);
    EXPECT_LE(TextMeasure().width(run->text, arial(8)), 20);
}

TEST_F(Components, ATextWithoutWidthTakesItsNaturalWidth)
{
    auto *label = report.pageHeader().add<Label>(QStringLiteral("company"));
    label->setCaption(QStringLiteral("Empresa:"));
    label->setFont(arial(9, false, true));
    // Given without a width, so the box takes the measured width of the caption instead of cutting
    // or widening it.
    label->setGeometry(0.794, 20.638);
    const Page page = onlyPage();
    EXPECT_NEAR(page.findByName("company")->box.width(),
                TextMeasure().width(QStringLiteral("Empresa:"), arial(9, false, true)), 1e-9);
}

TEST_F(Components, LinesShapesAndCheckMarksBecomeDrawingItems)
{
    auto *rule = report.pageHeader().add<Line>(QStringLiteral("rule"));
    rule->setGeometry(0, 15.08, 195.65);
    auto *box = report.pageHeader().add<Shape>(QStringLiteral("box"));
    box->setGeometry(0, 20, 195.65, 4.76);
    box->setFillColor(QColor(192, 192, 192));
    box->setPenWeight(0);
    auto *pending = report.pageHeader().add<CheckMark>(QStringLiteral("pending"));
    pending->setGeometry(156.37, 19.05, 3.2, 3.2);
    pending->setChecked(true);
    auto *settled = report.pageHeader().add<CheckMark>(QStringLiteral("settled"));
    settled->setGeometry(176.21, 19.05, 3.2, 3.2);

    const Page page = onlyPage();
    const auto lines = itemsOf<LineItem>(page);
    const auto rects = itemsOf<RectItem>(page);
    // The three rectangles are the box and the frames of both check marks; a mark that is not
    // checked still draws its frame.
    ASSERT_EQ(rects.size(), 3u);
    // The rule was set without a height, so both ends lie at 5 + 15.08 = 20.08, and it runs from
    // 10 to 10 + 195.65 = 205.65. Its weight was not set, so 0.75 is the default.
    EXPECT_EQ(lines[0].line, QLineF(10, 20.08, 205.65, 20.08));
    EXPECT_DOUBLE_EQ(lines[0].weight, 0.75);
    EXPECT_EQ(rects[0].box, QRectF(10, 25, 195.65, 4.76));
    EXPECT_EQ(rects[0].fill, QColor(192, 192, 192));
    EXPECT_EQ(rects[0].penWeight, 0);
    // The checked mark is its frame crossed by two lines; the other one only a frame.
    EXPECT_EQ(rects[1].box, QRectF(166.37, 24.05, 3.2, 3.2));
    // An invalid colour means the frame is not filled.
    EXPECT_FALSE(rects[1].fill.isValid());
    ASSERT_EQ(lines.size(), 3u);
    // The two cross lines follow the rule in the list because the check mark was added after it.
    // Only their ends are checked to lie within the frame, so their exact inset may change.
    EXPECT_TRUE(rects[1].box.contains(lines[1].line.p1())
                && rects[1].box.contains(lines[1].line.p2()));
    EXPECT_TRUE(rects[1].box.contains(lines[2].line.p1())
                && rects[1].box.contains(lines[2].line.p2()));
    EXPECT_EQ(rects[2].box, QRectF(186.21, 24.05, 3.2, 3.2));
}

TEST_F(Components, ImagesStretchOrCentreAsSet)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.setDotsPerMeterX(3780); // 96 dpi: 200 pixels are 52.92 mm
    logo.setDotsPerMeterY(3780);
    const auto addImage = [&](const char *name, bool stretch, bool keepAspect, bool center) {
        auto *image = report.pageHeader().add<Image>(QString::fromLatin1(name));
        image->setGeometry(0.53, 0.27, 42.86, 14.82);
        image->setPicture(logo);
        image->setStretch(stretch);
        image->setMaintainAspectRatio(keepAspect);
        image->setCenter(center);
    };
    addImage("stretched", true, false, true);
    addImage("fitted", true, true, true);
    addImage("natural", false, true, false);
    // An image without a picture must leave nothing on the page: four are added and three are
    // expected below.
    report.pageHeader().add<Image>(QStringLiteral("empty"))->setGeometry(0, 0, 10, 10);

    const auto images = itemsOf<ImageItem>(onlyPage());
    ASSERT_EQ(images.size(), 3u);
    const QRectF box(10.53, 5.27, 42.86, 14.82);
    // Stretched without keeping the aspect, the picture fills its box exactly, and centring makes
    // no difference.
    EXPECT_EQ(images[0].target, box);
    // The picture is 2 : 1 and the box is wider than that, so the height sets the limit: 14.82
    // high and 29.64 wide, with the 13.22 left over split evenly between both sides.
    EXPECT_NEAR(images[1].target.width(), 2 * images[1].target.height(), 1e-9);
    EXPECT_NEAR(images[1].target.height(), 14.82, 1e-9);
    EXPECT_NEAR(images[1].target.center().x(), box.center().x(), 1e-9);
    EXPECT_EQ(images[2].target.topLeft(), box.topLeft());
    // 3780 dots per metre are 3780 * 0.0254 = 96.012 dpi. At its natural size the picture is about
    // 52.9 wide, more than the box's 42.86, so the target reaches past the box; the item carries
    // the box as well.
    EXPECT_NEAR(images[2].target.width(), 200 * 25.4 / 96.012, 0.01);
    EXPECT_EQ(images[2].box, box);
}

TEST_F(Components, SystemVariablesShowTheRunsPageAndPrintTime)
{
    using Kind = SystemVariable::Kind;
    int left = 0;
    for (const auto &[name, kind] : { std::pair { "page", Kind::PageNumber },
                                      { "count", Kind::PageCount },
                                      { "date", Kind::PrintDate },
                                      { "time", Kind::PrintTime },
                                      { "stamp", Kind::PrintDateTime } })
        report.pageHeader()
            .add<SystemVariable>(QString::fromLatin1(name), kind)
            ->setGeometry(left += 20, 0);
    const Page page = onlyPage();
    // Read from the report after printing, so the expected texts use the moment stored for the
    // run. Taking the current time here could fail when a second passes in between.
    const QDateTime when = report.printDateTime();
    EXPECT_EQ(page.findByName("page")->text, QStringLiteral("1"));
    EXPECT_EQ(page.findByName("count")->text, QStringLiteral("1"));
    EXPECT_EQ(page.findByName("date")->text, when.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(page.findByName("time")->text, when.toString(QStringLiteral("HH:mm:ss")));
    EXPECT_EQ(page.findByName("stamp")->text, when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

// The fixture's row 7 is followed by 8, 9 and 10. The handler runs before each detail line and
// sets the label's visibility both ways, so a label hidden for 8 comes back for 9.
TEST_F(Components, HandlersChangeVisibilityRowByRow)
{
    for (int code = 8; code <= 10; ++code)
        rows.appendRow({ code });
    report.detail().setHeight(4);
    auto *code = report.detail().add<FieldText>(QStringLiteral("code"));
    code->setField(QStringLiteral("CODE"));
    auto *mark = report.detail().add<Label>(QStringLiteral("odd"));
    mark->setCaption(QStringLiteral("ímpar"));
    mark->setGeometry(50, 0);
    // Reads the pipeline's current row: 7 % 2 is 1 and shows the label, 8 % 2 is 0 and hides it.
    report.detail().beforePrint = [&] { mark->setVisible(rows.fieldValue("CODE").toInt() % 2); };
    const std::vector<Page> pages = printAll(report);
    EXPECT_EQ(textsNamed(pages, "code"), QStringList({ "7", "8", "9", "10" }));
    EXPECT_EQ(textsNamed(pages, "odd").size(), 2);
    std::vector<double> markTops;
    for (const TextRun *run : pages[0].texts())
        if (run->name == "odd")
            markTops.push_back(run->box.top());
    // Counting two labels would not show where they are. Comparing their tops with those of 7 and
    // 9 proves that each stands on its own row, not one line later.
    EXPECT_EQ(markTops,
              std::vector<double>(
                  { pages[0].findText("7")->box.top(), pages[0].findText("9")->box.top() }));
}

} // namespace
