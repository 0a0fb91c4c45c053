/*
 * Checks how Decimal takes in doubles, integers and text, rounds and negates them, and gives them
 * back, and how DecimalSum adds them. Most values enter through fromDouble, which takes the
 * decimal number a double stands for instead of its exact binary value. Three tables cover
 * rounding, printing and summing; the single tests cover parsing, the sign of zero, the integer
 * limits and the empty sum.
 */
#include "platform/db/values/Decimal.h"
#include "platform/db/values/DecimalSum.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::db::values {
namespace {

struct RoundCase
{
    const char *name;
    double value;
    // Digits kept after the point. A negative count works to the left of it: 1250 at -2 goes to
    // the hundreds, 1300 rounded and 1200 truncated.
    int places;
    double rounded;
    double truncated;
};

class DecimalRounding : public testing::TestWithParam<RoundCase>
{
};

TEST_P(DecimalRounding, RoundsHalfAwayFromZeroAndTruncatesTowardZero)
{
    const RoundCase &c = GetParam();
    const Decimal value = Decimal::fromDouble(c.value);
    EXPECT_EQ(value.rounded(c.places).toDouble(), c.rounded);
    EXPECT_EQ(value.truncated(c.places).toDouble(), c.truncated);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DecimalRounding, testing::Values(
    // the binary value of 2.675 lies below it; the decimal one rounds up
    RoundCase{"DoubleBelowItsDecimalHalf", 2.675, 2, 2.68, 2.67},
    RoundCase{"HalfCentAfterOne", 1.005, 2, 1.01, 1.0},
    RoundCase{"NegativeHalf", -2.5, 0, -3, -2},
    RoundCase{"PositiveHalf", 2.5, 0, 3, 2},
    RoundCase{"HalfCentBelowTenCents", 0.045, 2, 0.05, 0.04},
    RoundCase{"CarryIntoTheHundreds", 99.995, 2, 100, 99.99},
    RoundCase{"SmallNegativeToZero", -0.004, 2, 0, 0},
    RoundCase{"NegativePlaces", 1250, -2, 1300, 1200},
    RoundCase{"PlacesPastTheNumber", 123.456, -5, 0, 0},
    RoundCase{"BinaryNoise", 0.1 + 0.2, 1, 0.3, 0.3},
    RoundCase{"Integer", 7, 2, 7, 7}), RowName<&RoundCase::name>());
// clang-format on

struct TextCase
{
    const char *name;
    double value;
    char decimalSeparator;
    const char *text;
};

class DecimalText : public testing::TestWithParam<TextCase>
{
};

TEST_P(DecimalText, PrintsTheShortestTextAsOracleDoes)
{
    const TextCase &c = GetParam();
    // The literal 9007199254740993.0 is already 9007199254740992 as a double, which has 53 bits,
    // so that row expects the even number.
    EXPECT_EQ(Decimal::fromDouble(c.value).toText(c.decimalSeparator), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DecimalText, testing::Values(
    TextCase{"IntegerWithPoint", 5, '.', "5"},
    TextCase{"IntegerWithComma", 5.0, ',', "5"},
    TextCase{"DecimalPoint", 2.5, '.', "2.5"},
    TextCase{"DecimalComma", 2.5, ',', "2,5"},
    TextCase{"NoLeadingZeroWithPoint", 0.5, '.', ".5"},
    TextCase{"NoLeadingZeroWithComma", 0.5, ',', ",5"},
    TextCase{"NegativeWithoutLeadingZero", -0.5, '.', "-.5"},
    TextCase{"Zero", 0, '.', "0"},
    TextCase{"BinaryNoise", 0.1 + 0.2, '.', ".3"}, // binary noise past 15 digits is not printed
    TextCase{"FifteenDigits", 1.0 / 3.0, '.', ".333333333333333"},
    TextCase{"LargeIntegerInFull", 1e20, '.', "100000000000000000000"},
    TextCase{"SmallFractionInFull", 0.000125, '.', ".000125"},
    TextCase{"NegativeWithComma", -1234.5678, ',', "-1234,5678"},
    TextCase{"PastDoublePrecision", 9007199254740993.0, '.', "9007199254740992"},
    TextCase{"ScientificPastFortyDigits", 1e45, '.', "1E+45"}), RowName<&TextCase::name>());
// clang-format on

TEST(Decimal, ParsesPlainNumberTextOnly)
{
    // Blanks are accepted around a number but not inside it, and digits may be missing on one side
    // of the decimal character, not on both.
    EXPECT_EQ(Decimal::parse(" 12,5 ", ',')->toDouble(), 12.5);
    EXPECT_EQ(Decimal::parse("-.5", '.')->toDouble(), -0.5);
    EXPECT_EQ(Decimal::parse("5.", '.')->toDouble(), 5);
    EXPECT_EQ(Decimal::parse("+1e3", '.')->toDouble(), 1000);
    EXPECT_EQ(Decimal::parse("2.5E-1", '.')->toDouble(), 0.25);
    // Each text breaks the grammar somewhere: "1e" lacks the exponent's digits, and "1,234" fails
    // because group separators are not read.
    for (const char *bad : { "", " ", "-", ".", "abc", "1,234", "12.5.1", "1e", "1 2", "--1" })
        EXPECT_FALSE(Decimal::parse(bad, '.')) << bad;
    EXPECT_FALSE(Decimal::parse("12.5", ',')); // the session's decimal character only
}

TEST(Decimal, NegatesWithoutANegativeZero)
{
    EXPECT_EQ(Decimal::fromDouble(2.5).negated().toDouble(), -2.5);
    EXPECT_EQ(Decimal::fromDouble(-2.5).negated().toDouble(), 2.5);
    // Decimal() is zero; merely flipping its sign would leave a negative zero.
    EXPECT_FALSE(Decimal().negated().isNegative());
}

TEST(Decimal, GivesIntegersBackExactly)
{
    // The smallest 64-bit integer is spelled as a subtraction because 9223372036854775808 alone
    // does not fit a signed literal.
    EXPECT_EQ(Decimal::fromInteger(-9223372036854775807 - 1).toInteger(), -9223372036854775807 - 1);
    EXPECT_EQ(Decimal::fromDouble(1e18).toInteger(), 1000000000000000000);
    EXPECT_EQ(Decimal::fromDouble(0).toInteger(), 0);
    EXPECT_FALSE(Decimal::fromDouble(2.5).toInteger());
    // 1e19 is a whole number but exceeds the 64-bit maximum of about 9.22e18, so the result is
    // empty, as it is for a fraction.
    EXPECT_FALSE(Decimal::fromDouble(1e19).toInteger());
}

struct SumCase
{
    const char *why;
    std::vector<double> values;
    double sum;
};

class DecimalSumming : public testing::TestWithParam<SumCase>
{
};

TEST_P(DecimalSumming, AddsTheDecimalValuesExactly)
{
    DecimalSum sum;
    // Values go in one at a time, in row order. In {1e30, 1, -1e30} the running total needs 31
    // digits; a sum of doubles would lose the 1 and end at 0.
    for (double value : GetParam().values)
        sum.add(Decimal::fromDouble(value));
    EXPECT_EQ(sum.result().toDouble(), GetParam().sum) << GetParam().why;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DecimalSumming, testing::Values(
    SumCase{"a tenth and two tenths make three tenths", {0.1, 0.2}, 0.3}, // not 0.30000000000000004
    SumCase{"ten tenths make one", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 1},
    SumCase{"amounts cancel out to zero", {1.005, 2.675, -3.68}, 0},
    SumCase{"large and small together", {123456789012.34, 0.01}, 123456789012.35},
    SumCase{"past 36 digits, rounded to what a NUMBER holds", {1e30, 1e-10}, 1e30},
    SumCase{"a huge value cancels exactly", {1e30, 1, -1e30}, 1}), RowName<&SumCase::why>());
// clang-format on

TEST(DecimalSumming, IsEmptyUntilAValueArrives)
{
    DecimalSum sum;
    EXPECT_TRUE(sum.isEmpty());
    // Adds a zero: emptiness depends on whether a value has arrived, not on the total, just as
    // SQL's SUM tells no rows, which give NULL, from rows that add up to 0.
    sum.add(Decimal());
    EXPECT_FALSE(sum.isEmpty());
    EXPECT_EQ(sum.result().toDouble(), 0);
}

} // namespace
} // namespace platform::db::values
