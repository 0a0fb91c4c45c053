/*
 * Checks NumEditFormat in both directions: reading typed text as a number, and writing a number
 * either plain, for editing, or with thousands separators, for display. Most cases share one
 * constant Brazilian format. The tables hold texts with their expected values, and values with
 * their two expected texts.
 */
#include "framework/NumEditFormat.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using framework::NumEditFormat;

namespace {

// The decimal separator comes first, the thousands separator second.
const NumEditFormat brazilian(QLatin1Char(','), QLatin1Char('.'));

struct ParseCase
{
    QString text;
    long double value;
    const char *why;
};

// Reading never rejects a text, it skips what does not fit. In "1,2,3" the first comma starts the
// decimals, the second is skipped, and the digits 2 and 3 give 1.23.
TEST(NumEditFormatTest, TextReadsAsItsDigitsFirstSeparatorAndLeadingMinus)
{
    const ParseCase cases[] = {
        { "", 0, "an empty text is 0" },
        { "12345", 12345, "plain digits" },
        { "1.234,56", 1234.56L, "thousands separators are skipped" },
        { "12a3", 123, "letters are skipped" },
        { "3-", 3, "only a leading minus counts" },
        { "-15", -15, "a leading minus negates" },
        { "-", 0, "a lone minus is 0" },
        { "1,2,3", 1.23L, "separators after the first are skipped" },
        { ",5", 0.5L, "no integer digits" },
        { "5,", 5, "a trailing separator" },
        { " 7 ", 7, "blanks are skipped" },
        { "- 4", -4, "the minus need not touch the digits" },
        { "NumEdit2", 2, "another control's name is just text" },
    };
    for (const ParseCase &c : cases)
        EXPECT_EQ(brazilian.textToValue(c.text, "NumEdit1"), c.value) << c.why;
}

// Only an exact match with the name reads 0. "-NumEdit1" differs from it, so the usual rules
// apply: leading minus, letters skipped, digit 1 left, hence -1.
TEST(NumEditFormatTest, TextEqualToTheComponentNameReadsZero)
{
    EXPECT_EQ(brazilian.textToValue("NumEdit1", "NumEdit1"), 0);
    EXPECT_EQ(brazilian.textToValue("-NumEdit1", "NumEdit1"), -1);
}

// In floating point, negative zero equals zero, so the check holds whichever sign the result
// carries.
TEST(NumEditFormatTest, NegativeZeroIsNotBelowZero)
{
    EXPECT_FALSE(brazilian.textToValue("-0,0", "x") < 0);
}

// 6000 nines exceed the range of an 80-bit long double, which ends near 1.2E+4932.
TEST(NumEditFormatTest, HugeDigitStringsReadAsInfinityInsteadOfFailing)
{
    const QString digits(6000, QLatin1Char('9'));
    EXPECT_EQ(brazilian.plain(brazilian.textToValue(digits, "x"), 0), QStringLiteral("INF"));
}

struct FormatCase
{
    long double value;
    int decimals;
    QString plain;
    QString display;
};

// Rounding comes before the sign: -0.004 with 2 decimals becomes 0,00 and loses its minus. 18
// digits are still written out, while 1.5E+20 takes exponent form in both formats.
TEST(NumEditFormatTest, PlainAndDisplayFormats)
{
    const FormatCase cases[] = {
        { 12345, 0, "12345", "12.345" },
        { 0, 2, "0,00", "0,00" },
        { 0, 0, "0", "0" },
        { 1234.5L, 2, "1234,50", "1.234,50" },
        { -1234567.891L, 2, "-1234567,89", "-1.234.567,89" },
        { 123, 3, "123,000", "123,000" },
        { 100, 0, "100", "100" },
        { 1000, 0, "1000", "1.000" },
        { 0.005L, 2, "0,01", "0,01" }, // half away from zero
        { -0.005L, 2, "-0,01", "-0,01" },
        { 0.125L, 2, "0,13", "0,13" }, // exact in binary, still half up
        { -0.004L, 2, "0,00", "0,00" }, // rounds to zero: no sign
        { 999.995L, 2, "1000,00", "1.000,00" },
        { 0.5L, 0, "1", "1" },
        { 0.4L, 0, "0", "0" },
        { 0.00123L, 5, "0,00123", "0,00123" },
        { 123456789012345678.0L, 0, "123456789012345678", "123.456.789.012.345.678" },
        { 1.5e20L, 0, "1,5E+20", "1,5E+20" },
    };
    for (const FormatCase &c : cases) {
        EXPECT_EQ(brazilian.plain(c.value, c.decimals), c.plain) << c.plain.toStdString();
        EXPECT_EQ(brazilian.display(c.value, c.decimals), c.display) << c.display.toStdString();
    }
}

// With the separators swapped, the comma is skipped and the full stop starts the decimals.
TEST(NumEditFormatTest, SeparatorsAreTheGivenOnes)
{
    const NumEditFormat american(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(american.display(1234567.5L, 1), QStringLiteral("1,234,567.5"));
    EXPECT_EQ(american.textToValue("1,234.5", "x"), 1234.5L);
}

} // namespace
