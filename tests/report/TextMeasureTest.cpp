#include "platform/report/TextMeasure.h"
#include "support/QtPrinters.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using platform::report::TextMeasure;

namespace {

QFont arial8()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    return font;
}

TEST(TextMeasure, ArialResolvesToAFontWithArialMetrics)
{
    EXPECT_EQ(QFontInfo(arial8()).family(), QStringLiteral("Liberation Sans"));
}

TEST(TextMeasure, LineHeightFollowsThePointSize)
{
    const TextMeasure measure;
    // 8 points are 2.82 mm; a line of Liberation Sans is about 1.15 em.
    EXPECT_NEAR(measure.lineHeight(arial8()), 3.25, 0.1);
    QFont big = arial8();
    big.setPointSizeF(16);
    EXPECT_NEAR(measure.lineHeight(big), 2 * measure.lineHeight(arial8()), 0.05);
}

TEST(TextMeasure, WrapBreaksBetweenWordsWithinTheWidth)
{
    const TextMeasure measure;
    const double width = std::max(measure.width(QStringLiteral("alfa beta"), arial8()),
                                  measure.width(QStringLiteral("gama delta"), arial8()));
    EXPECT_EQ(measure.wrap(QStringLiteral("alfa beta gama delta"), arial8(), width),
              QStringList({ "alfa beta", "gama delta" }));
}

TEST(TextMeasure, WrapKeepsAWordTooLongForTheLineWhole)
{
    const TextMeasure measure;
    const double width = measure.width(QStringLiteral("abc"), arial8());
    EXPECT_EQ(measure.wrap(QStringLiteral("ab 1234567890 cd"), arial8(), width),
              QStringList({ "ab", "1234567890", "cd" }));
}

TEST(TextMeasure, WrapKeepsLineBreaksAndEmptyLines)
{
    const TextMeasure measure;
    EXPECT_EQ(measure.wrap(QStringLiteral("um\r\n\r\ndois\n"), arial8(), 100),
              QStringList({ "um", "", "dois", "" }));
}

TEST(TextMeasure, ATextTooWideIsCutWithAnEllipsisThatFits)
{
    const TextMeasure measure;
    const QString name = QStringLiteral("TRANSPORTADORA INTERESTADUAL LTDA");
    const double whole = measure.width(name, arial8());
    struct Case
    {
        const char *why;
        double width;
        QString expected;
    };
    const Case cases[] = {
        { "fits whole", whole, name },
        { "no room for the last letter", whole - 0.1, QStringLiteral("TRANSPORTADORA INTERESTADUAL LT…") },
        { "cut at a blank drops the blank", measure.width(QStringLiteral("TRANSPORTADORA I…"), arial8()),
          QStringLiteral("TRANSPORTADORA I…") },
        { "no room at all", 0.1, QStringLiteral("…") },
    };
    for (const Case &c : cases) {
        const QString cut = measure.elide(name, arial8(), c.width);
        EXPECT_EQ(cut, c.expected) << c.why;
        if (cut.size() > 1)
            EXPECT_LE(measure.width(cut, arial8()), c.width) << c.why;
    }
}

} // namespace
