#include "platform/report/PagePainter.h"
#include "report/ReportTestSupport.h"
#include "support/RowName.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform::report;

namespace {

constexpr double PixelsPerMm = 10;

// The horizontal extent, in millimetres, of the ink between two heights of the image.
QPair<double, double> inkBetween(const QImage &image, double topMm, double bottomMm)
{
    int left = image.width();
    int right = -1;
    for (int y = int(topMm * PixelsPerMm); y < int(bottomMm * PixelsPerMm); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return { left / PixelsPerMm, (right + 1) / PixelsPerMm };
}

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
    const QRectF box(10, 5, 60, 6);
    Page page(1, QSizeF(80, 20));
    page.add(
        TextRun { QStringLiteral("HHHH"), reporttest::arial(12), box, c.alignment, QString() });
    QImage image(int(80 * PixelsPerMm), int(20 * PixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter(painter, PixelsPerMm).paint(page);
    painter.end();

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
    const auto above = inkBetween(image, 0, 5);
    const auto inside = inkBetween(image, 5, 11);
    const auto below = inkBetween(image, 11, 20);
    EXPECT_GT(above.first, above.second); // no ink
    EXPECT_LT(inside.first, inside.second);
    EXPECT_GT(below.first, below.second);
}

TEST(PagePainter, TextWiderThanItsBoxIsCutAtTheBoxSides)
{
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
    EXPECT_LE(left.second, 30.0);
    const auto right = inkBetween(image, 12, 18);
    EXPECT_GE(right.first, 50.0);
    EXPECT_NEAR(right.second, 70, 0.5);
    // The display list keeps the whole text.
    EXPECT_EQ(page.findByName(QStringLiteral("wide"))->text.size(), 20);
}

} // namespace
