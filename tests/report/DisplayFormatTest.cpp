/*
 * Turns numbers, dates, text and a null value into display text under a mask, and compares the
 * result with Brazilian-style output: a comma for decimals, points between thousands. One
 * parameterized test builds a formatter from a row's pattern and formats that row's value, so a
 * new case is usually one more row in the table. Separate tests cover a formatter without a
 * pattern, the plain number conversion, and masks that must raise an error.
 */
#include "platform/report/DisplayFormat.h"
#include "platform/core/Error.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

using platform::report::DisplayFormat;

namespace {

// The why text goes to RowName to name the test and is printed on failure. gtest needs the names
// within a suite to differ, so give each row its own wording.
struct FormatCase
{
    const char *why;
    const char *pattern;
    // A QVariant keeps the value's own type (int, double, date, text or null), and the rows rely
    // on that: one mask yields "42,00" for 42 but leaves "abc" as it is.
    QVariant value;
    const char *expected;
};

class DisplayFormatCases : public testing::TestWithParam<FormatCase>
{
};

TEST_P(DisplayFormatCases, FormatsValueAsThePatternSays)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(DisplayFormat(QString::fromUtf8(c.pattern)).format(c.value),
              QString::fromUtf8(c.expected))
        << c.why;
}

// Month 3 and minute 7 differ, so "dd/mm/yyyy hh:mm" giving 05/03/2024 14:07 proves that each mm
// was read by its position.
const QDateTime Afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayFormatCases,
    testing::Values(
        FormatCase { "thousands grouped, two decimals", "#,0.00;(#,0.00)", 1234567.891,
                     "1.234.567,89" },
        FormatCase { "negative section puts the amount in parentheses", "#,0.00;(#,0.00)", -1234.5,
                     "(1.234,50)" },
        FormatCase { "minus sign from the negative section", "#,0.00;-#,0.00", -1234.5,
                     "-1.234,50" },
        FormatCase { "2.675 rounds up although the double lies below it", "#,0.00;(#,0.00)", 2.675,
                     "2,68" },
        FormatCase { "1.005 rounds up too", "#,0.00", 1.005, "1,01" },
        FormatCase { "half away from zero for negatives", "#,0.00;(#,0.00)", -2.675, "(2,68)" },
        FormatCase { "a negative that rounds to zero shows as zero", "#,0.00;(#,0.00)", -0.001,
                     "0,00" },
        FormatCase { "zero keeps its forced digits", "#,0.00;(#,0.00)", 0.0, "0,00" },
        FormatCase { "third section for zero", "#,0.00;(#,0.00);'nada'", 0.0, "nada" },
        FormatCase { "carry through nines", "#,0.00", 999.999, "1.000,00" },
        FormatCase { "integers take the number format", "#,0.00", 42, "42,00" },
        FormatCase { "text before the digits, count with grouping", "Total:,0", 12345,
                     "Total:12.345" },
        FormatCase { "count of zero", "Total:,0", 0, "Total:0" },
        FormatCase { "no negative section: minus in front", "0.00", -1.5, "-1,50" },
        FormatCase { "optional digits drop trailing zeros", "#.##", 0.5, ",5" },
        FormatCase { "forced integer digits", "000", 7, "007" },
        FormatCase { "quoted text after the digits", "0.0' kg'", 2.25, "2,3 kg" },
        FormatCase { "huge values keep every digit", "#,0", 1e15, "1.000.000.000.000.000" },
        FormatCase { "date", "dd/mm/yyyy", QDate(2024, 3, 5), "05/03/2024" },
        FormatCase { "date without padding, short year", "d/m/yy", QDate(2024, 3, 5), "5/3/24" },
        FormatCase { "m after h means minutes", "dd/mm/yyyy hh:mm", Afternoon, "05/03/2024 14:07" },
        FormatCase { "n is minutes, s seconds", "hh:nn:ss", Afternoon, "14:07:09" },
        FormatCase { "NULL shows nothing", "#,0.00", QVariant(), "" },
        FormatCase { "text shows unchanged", "#,0.00", QStringLiteral("abc"), "abc" }),
    RowName<&FormatCase::why>());

TEST(DisplayFormat, EmptyFormatShowsDatesInTheShortDateFormat)
{
    EXPECT_EQ(DisplayFormat().format(QDate(2023, 12, 31)), QStringLiteral("31/12/2023"));
}

TEST(DisplayFormat, PlainNumberIsTheShortestTextWithTheDecimalComma)
{
    EXPECT_EQ(DisplayFormat::plainNumber(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(DisplayFormat::plainNumber(-0.25), QStringLiteral("-0,25"));
    EXPECT_EQ(DisplayFormat::plainNumber(3), QStringLiteral("3"));
    // The usual shortest form of this value is 1e-07; the plain text must spell out the zeros
    // instead of an exponent.
    EXPECT_EQ(DisplayFormat::plainNumber(1e-7), QStringLiteral("0,0000001"));
}

TEST(DisplayFormat, UnsupportedMasksAreRefusedByName)
{
    EXPECT_THROW(DisplayFormat(QStringLiteral("0.00E+00")), platform::Error);
    // The statement both builds and formats, so it passes whichever of the two steps raises the
    // error.
    EXPECT_THROW(DisplayFormat(QStringLiteral("0-00")).format(5), platform::Error);
    EXPECT_THROW(DisplayFormat::formatDateTime(Afternoon, u"dddd"), platform::Error);
}

} // namespace
