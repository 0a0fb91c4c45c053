/*
 * Paints a page of text runs into a white image and finds by the dark pixels where the text
 * landed. The tests compare that ink, turned back into millimetres or kept in pixels, with the box
 * given to the text or with the width the layout measured. They cover alignment, the top edge,
 * cutting at the box sides, and the text's width at small and large zooms. Each test ends its
 * painter before it reads the image.
 */
#include "platform/report/PagePainter.h"
#include "platform/report/TextMeasure.h"
#include "report/ReportTestSupport.h"
#include "support/RowName.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// An 80 by 20 mm page becomes an image of 800 by 200 pixels, so one pixel is a tenth of a
// millimetre.
constexpr double PixelsPerMm = 10;

// The horizontal extent, in millimetres, of the ink between two heights of the image.
QPair<double, double> inkBetween(const QImage &image, double topMm, double bottomMm)
{
    // Starting values that any ink replaces. If none is found the result is the image width on the
    // left and 0 on the right, and callers recognise an empty strip by left being greater than
    // right.
    int left = image.width();
    int right = -1;
    for (int y = int(topMm * PixelsPerMm); y < int(bottomMm * PixelsPerMm); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // One is added because right is the index of the last dark pixel, and the ink reaches to that
    // pixel's far edge.
    return { left / PixelsPerMm, (right + 1) / PixelsPerMm };
}

// A row checks only the edge its alignment fixes; -1 leaves an edge out, because the other one
// depends on the width of the text.
struct AlignCase
{
    const char *why;
    Qt::Alignment alignment;
    double expectedLeft; // of the ink, when >= 0
    double expectedRight; // of the ink, when >= 0
    bool centred;
};

class PagePainterAlignment : public testing::TestWithParam<AlignCase>
{
};

TEST_P(PagePainterAlignment, PlacesTextInItsBoxAsAligned)
{
    const AlignCase &c = GetParam();
    // Spans 10 to 70 mm across and 5 to 11 mm down, hence the 10 and 70 expected in the table.
    const QRectF box(10, 5, 60, 6);
    Page page(1, QSizeF(80, 20));
    page.add(
        TextRun { QStringLiteral("HHHH"), reporttest::arial(12), box, c.alignment, QString() });
    QImage image(int(80 * PixelsPerMm), int(20 * PixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter(painter, PixelsPerMm).paint(page);
    // Ended explicitly so that the drawing is complete before the pixels are read.
    painter.end();

    // Only the strip of the box is searched, so text painted entirely above or below it counts as
    // not drawn.
    const auto [left, right] = inkBetween(image, box.top(), box.bottom());
    ASSERT_LT(left, right) << c.why << ": nothing was drawn";
    // H has side bearings of about a tenth of a millimetre at 12 points.
    if (c.expectedLeft >= 0) {
        EXPECT_NEAR(left, c.expectedLeft, 0.5) << c.why;
    }
    if (c.expectedRight >= 0) {
        EXPECT_NEAR(right, c.expectedRight, 0.5) << c.why;
    }
    if (c.centred) {
        // Checks the midpoint of the ink, which needs no knowledge of how wide the text is.
        EXPECT_NEAR((left + right) / 2, box.center().x(), 0.5) << c.why;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, PagePainterAlignment,
    testing::Values(
        AlignCase{"left-aligned text starts at the box's left edge", Qt::AlignLeft, 10, -1, false},
        AlignCase{"right-aligned text ends at the box's right edge", Qt::AlignRight, -1, 70, false},
        AlignCase{"centred text sits around the box's middle", Qt::AlignHCenter, -1, -1, true}),
    RowName<&AlignCase::why>());
// clang-format on

TEST(PagePainter, TextHangsFromTheTopOfItsBox)
{
    Page page(1, QSizeF(80, 20));
    page.add(TextRun { QStringLiteral("HHHH"), reporttest::arial(12), QRectF(10, 5, 60, 6),
                       Qt::AlignLeft, QString() });
    QImage image(int(80 * PixelsPerMm), int(20 * PixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter(painter, PixelsPerMm).paint(page);
    painter.end();
    // The strips meet at the box's edges, 5 and 11 mm. A text of 12 points is about 4.2 mm high,
    // so it fits the box and any ink outside it means a wrong vertical position.
    const auto above = inkBetween(image, 0, 5);
    const auto inside = inkBetween(image, 5, 11);
    const auto below = inkBetween(image, 11, 20);
    EXPECT_GT(above.first, above.second); // no ink
    EXPECT_LT(inside.first, inside.second);
    EXPECT_GT(below.first, below.second);
}

TEST(PagePainter, TextWiderThanItsBoxIsCutAtTheBoxSides)
{
    // Twenty letters of about 3 mm each make some 60 mm of text for boxes of 20 mm. The two texts
    // stand at different heights so that each can be searched on its own.
    Page page(1, QSizeF(80, 20));
    page.add(TextRun { QStringLiteral("HHHHHHHHHHHHHHHHHHHH"), reporttest::arial(12),
                       QRectF(10, 5, 20, 6), Qt::AlignLeft, QStringLiteral("wide") });
    page.add(TextRun { QStringLiteral("HHHHHHHHHHHHHHHHHHHH"), reporttest::arial(12),
                       QRectF(50, 12, 20, 6), Qt::AlignRight, QStringLiteral("wideRight") });
    QImage image(int(80 * PixelsPerMm), int(20 * PixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter(painter, PixelsPerMm).paint(page);
    painter.end();
    const auto left = inkBetween(image, 5, 11);
    EXPECT_NEAR(left.first, 10, 0.5);
    // No tolerance on the side where the text is cut: not one dark pixel may pass the box. The
    // aligned side keeps the half millimetre for the letter's side bearing.
    EXPECT_LE(left.second, 30.0);
    const auto right = inkBetween(image, 12, 18);
    // Right-aligned text loses its beginning, so here the left side of the box is the cut.
    EXPECT_GE(right.first, 50.0);
    EXPECT_NEAR(right.second, 70, 0.5);
    // The display list keeps the whole text.
    EXPECT_EQ(page.findByName(QStringLiteral("wide"))->text.size(), 20);
}

// A smaller preview window shows the page at a small zoom: each text still takes the share of
// its line that it takes on paper, so that texts apart on paper stay apart on screen.
struct ZoomCase
{
    const char *name;
    // The rows are shares of the 3.78 used for 100 percent: 0.4 × 3.78 gives 1.51 and 1.5 × 3.78
    // gives 5.67.
    double pixelsPerMm;
};

class PagePainterAtZoom : public testing::TestWithParam<ZoomCase>
{
};

TEST_P(PagePainterAtZoom, TextsEndWhereThePagesLayoutEndsThem)
{
    const double scale = GetParam().pixelsPerMm;
    // Detail lines' texts of 7 points and a header's of 8, as the clerk's pages hold them.
    const std::pair<QString, QFont> texts[] = {
        { QStringLiteral("TRANSPORTADORA INTERESTADUAL LT"), reporttest::arial(7) },
        { QStringLiteral("11/12/2026 25/12/2026 1.234.567,89"), reporttest::arial(7) },
        { QStringLiteral("( 5) ARAÚJO MATERIAIS DE CONSTRUÇÃO"),
          reporttest::arial(8, false, true) },
        { QStringLiteral("Pendente Liquidado Valor Total"), reporttest::arial(8) },
        { QStringLiteral("TALMO ALIMENTOS - FILIAL RIBEIRÃO PRETO"),
          reporttest::arial(8, true, true) },
    };
    // Supplies the reference: the text widths in millimetres that the painted ink has to match.
    const TextMeasure measure;
    constexpr double lineHeight = 5;
    Page page(1, QSizeF(200, lineHeight * std::size(texts)));
    // One text per 5 mm line, all starting at 10 mm. The box has no width, and the test relies on
    // the text still being painted in full.
    for (std::size_t i = 0; i < std::size(texts); ++i)
        page.add(TextRun { texts[i].first, texts[i].second,
                           QRectF(10, double(i) * lineHeight, 0, lineHeight), Qt::AlignLeft,
                           QString() });
    // The size is cut to whole pixels: at 1.51 the 200 by 25 mm page gives an image of 302 by 37.
    QImage image(int(page.size().width() * scale), int(page.size().height() * scale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    PagePainter(painter, scale).paint(page);
    painter.end();

    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].first.toStdString());
        // Stays -1 if the line has no ink. The search below takes greys up to 160 as ink, lighter
        // than the 128 used above, since small antialiased strokes may never get darker.
        int right = -1;
        for (int y = int(double(i) * lineHeight * scale);
             y < int(double(i + 1) * lineHeight * scale); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    right = std::max(right, x);
        ASSERT_GE(right, 0) << "nothing was drawn";
        // The 10 is the left edge of the boxes above. The sum is the right end of the text on
        // paper, scaled to pixels.
        const double layoutRight = (10 + measure.width(texts[i].first, texts[i].second)) * scale;
        // A pixel for the last glyph's antialiased edge and its side bearing.
        EXPECT_LE(right, layoutRight + 1.0);
        // Allows 0.6 mm plus two pixels, about 2.9 pixels at a scale of 1.51, so text squeezed
        // clearly below its measured width fails as well.
        EXPECT_GE(right, layoutRight - 0.6 * scale - 2.0) << "the text is not narrower either";
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, PagePainterAtZoom,
                         testing::Values(ZoomCase { "Percent40", 1.51 },
                                         ZoomCase { "Percent55", 2.08 },
                                         ZoomCase { "Percent70", 2.65 },
                                         ZoomCase { "Percent100", 3.78 },
                                         ZoomCase { "Percent150", 5.67 }),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
