#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Conversions.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace platform::db::values {
namespace {

using oracle::OracleError;

NlsSettings american()
{
    return {};
}

NlsSettings brazilian()
{
    return { ',', '.', "DD/MM/YYYY" };
}

int errorCode(const std::function<void()> &action)
{
    try {
        action();
    } catch (const OracleError &error) {
        return error.code();
    }
    return 0;
}

struct MaskCase
{
    const char *name;
    double value;
    const char *mask;
    const char *text;
    NlsSettings nls = american();
};

class NumberMask : public testing::TestWithParam<MaskCase>
{
};

TEST_P(NumberMask, FormatsAsOracleDoes)
{
    const MaskCase &c = GetParam();
    EXPECT_EQ(numberToChar(Decimal::fromDouble(c.value), c.mask, c.nls), c.text)
        << c.value << " in '" << c.mask << "'";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NumberMask, testing::Values(
    // a blank keeps the sign's place; digits past the mask fill it with '#'
    MaskCase{"LeadingZero", 5, "09", " 05"},
    MaskCase{"NegativeLeadingZero", -5, "09", "-05"},
    MaskCase{"TooManyDigits", 123, "09", "###"},
    MaskCase{"RoundingPastTheMask", 99.6, "99", "###"}, // rounding carries into a third digit
    MaskCase{"TooManyDigitsWithGroups", 12345, "9,999", "######"},
    // 9 blanks a leading zero, 0 shows it; a zero value still shows one digit
    MaskCase{"ZeroStillShowsOneDigit", 0, "99", "  0"},
    MaskCase{"ZerosFromTheFirst0", 7, "099", " 007"},
    MaskCase{"ZerosFromAnInner0", 7, "9099", "  007"},
    MaskCase{"FractionWithoutLeadingZero", 0.5, "9.99", "  .50"},
    MaskCase{"NegativeFractionWithoutLeadingZero", -0.5, "9.99", " -.50"},
    MaskCase{"FractionWithLeadingZero", 0.5, "0.99", " 0.50"},
    MaskCase{"RoundsHalfAwayFromZero", 2.5, "9", " 3"},
    MaskCase{"RoundsNegativeHalfAwayFromZero", -2.5, "9", "-3"},
    // group separators show once a digit is left of them
    MaskCase{"GroupSeparatorBeforeNoDigit", 5, "9,999", "     5"},
    MaskCase{"GroupSeparators", 1234567, "9,999,999", " 1,234,567"},
    MaskCase{"NlsSeparatorsAmerican", 1234.5, "9G990D00", " 1,234.50"},
    MaskCase{"NlsSeparatorsBrazilian", 1234.5, "9G990D00", " 1.234,50", brazilian()},
    MaskCase{"LiteralCharactersStay", 1234.5, "9,990.00", " 1,234.50", brazilian()},
    // fill mode drops padding and the trailing zeros of 9 positions
    MaskCase{"FillModeDropsTrailingZeros", 1.5, "FM99.99", "1.5"},
    MaskCase{"FillModeKeepsThePoint", 1, "FM99.99", "1."},
    MaskCase{"FillModeKeepsZerosOf0", 1.5, "FM90.00", "1.50"},
    MaskCase{"ZeroAsFraction", 0, "99.99", "   .00"},
    MaskCase{"FillModeZero", 0, "FM99.99", "0."}, // with every digit dropped, a zero still shows
    MaskCase{"FillModeNegative", -5, "FM09", "-05"},
    MaskCase{"LowerCaseFillMode", 5, "fm09", "05"},
    // explicit signs
    MaskCase{"LeadingPlusSign", 5, "S99", " +5"},
    MaskCase{"LeadingMinusSign", -5, "S99", " -5"},
    MaskCase{"TrailingPlusSign", 5, "99S", " 5+"},
    MaskCase{"TrailingMinus", -5, "99MI", " 5-"},
    MaskCase{"TrailingMinusBlankWhenPositive", 5, "99MI", " 5 "},
    MaskCase{"TrailingMinusInFillMode", 5, "FM99MI", "5"},
    // $ sits right before the first character shown, the sign before it
    MaskCase{"Dollar", 1234.5, "$9,999.99", " $1,234.50"},
    MaskCase{"NegativeDollar", -1234.5, "$9,999.99", "-$1,234.50"},
    MaskCase{"DollarBeforeTheFirstDigit", 5, "$999", "   $5"},
    MaskCase{"DollarBeforeAFraction", 0.5, "$9.99", "  $.50"},
    MaskCase{"DollarInFillMode", 5, "FM$999", "$5"},
    MaskCase{"SignBeforeDollar", 5, "S$99", " +$5"},
    MaskCase{"DollarOverflow", 12345, "$9,999", "#######"},
    // B blanks the integer digits of a number below 1, and the whole of a zero
    MaskCase{"BlankZero", 0, "B999", "    "},
    MaskCase{"BlankFractionRoundedToZero", 0.001, "B9.99", "     "}, // zero once rounded
    MaskCase{"BlankIntegerDigitsOfAFraction", 0.5, "B0.99", "  .50"},
    MaskCase{"BlankKeepsANonZero", 5, "B099", " 005"},
    MaskCase{"BlankZeroInFillMode", 0, "FMB999", ""},
    // EEEE: one integer digit, the exponent's sign and two digits or three
    MaskCase{"Scientific", 1234.5, "9.99EEEE", "  1.23E+03"},
    MaskCase{"NegativeScientific", -1234.5, "9.99EEEE", " -1.23E+03"},
    MaskCase{"ScientificNegativeExponent", 0.00123, "9.9EEEE", "  1.2E-03"},
    MaskCase{"RoundingCarriesIntoTheExponent", 9.999, "9.99EEEE", "  1.00E+01"},
    MaskCase{"ScientificThreeDigitExponent", 1e100, "9.9EEEE", " 1.0E+100"},
    MaskCase{"ScientificZero", 0, "9.99EEEE", "  0.00E+00"},
    MaskCase{"ScientificWithoutFraction", 1234.5, "9EEEE", "  1E+03"},
    MaskCase{"ScientificWithDecimalComma", 1234.5, "9D99EEEE", "  1,23E+03", brazilian()},
    // TM: the shortest text, positional (TM, TM9) or scientific (TME)
    MaskCase{"TextMinimum", 1234.5, "TM", "1234.5"},
    MaskCase{"TextMinimumNegativeFraction", -0.5, "TM9", "-.5"},
    MaskCase{"LowerCaseTextMinimumWithDecimalComma", 1234.5, "tm", "1234,5", brazilian()},
    MaskCase{"TextMinimumScientific", 1234.5, "TME", "1.2345E+03"},
    MaskCase{"TextMinimumScientificNegative", -0.00012, "TME", "-1.2E-04"},
    MaskCase{"TextMinimumScientificInteger", 5, "TME", "5E+00"},
    MaskCase{"TextMinimumScientificZero", 0, "TME", "0E+00"}), RowName<&MaskCase::name>());
// clang-format on

TEST(NumberMask, RejectsAnInvalidModel)
{
    for (const char *mask : { "X9", "9.9.9", ",99", "9D9.9", "99MI9", "FM", "9S9", "99.9,9", "",
                              "TM8", "TM9S", "FMTM", "$$9", "BB9" })
        EXPECT_EQ(errorCode([&] { numberToChar(Decimal::fromInteger(1), mask, american()); }), 1481)
            << "'" << mask << "'";
}

TEST(NumberMask, RefusesWhatItDoesNotModel)
{
    for (const char *mask : { "9$99", "99.9EEEE", "FM9.9EEEE", "S9.9EEEE", "9.9EEEE9" })
        EXPECT_EQ(errorCode([&] { numberToChar(Decimal::fromInteger(1), mask, american()); }), 3001)
            << "'" << mask << "'";
    EXPECT_EQ(
        errorCode([&] { numberToChar(Decimal::parse("1E+45", '.').value(), "TM", american()); }),
        3001);
    EXPECT_EQ(errorCode([&] { toNumber("$5", "$9", american()); }), 3001);
}

struct NumberTextCase
{
    const char *name;
    const char *text;
    double number;
    NlsSettings nls = american();
    const char *mask = nullptr;
};

class TextToNumber : public testing::TestWithParam<NumberTextCase>
{
};

TEST_P(TextToNumber, ReadsTheSessionsNumberFormat)
{
    const NumberTextCase &c = GetParam();
    const Decimal number = c.mask ? toNumber(c.text, c.mask, c.nls) : toNumber(c.text, c.nls);
    EXPECT_EQ(number.toDouble(), c.number) << "'" << c.text << "'";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TextToNumber, testing::Values(
    NumberTextCase{"DecimalComma", "12,5", 12.5, brazilian()},
    NumberTextCase{"DecimalPoint", "12.5", 12.5},
    NumberTextCase{"SurroundingBlanks", " 42 ", 42},
    NumberTextCase{"Negative", "-3.25", -3.25},
    NumberTextCase{"NoLeadingZero", ".5", 0.5},
    NumberTextCase{"Exponent", "1e3", 1000},
    NumberTextCase{"NlsMaskInABrazilianSession", "1.234,5", 1234.5, brazilian(), "9G999D9"},
    NumberTextCase{"LiteralMask", "1,234.5", 1234.5, american(), "9,999.9"},
    NumberTextCase{"LeadingMinusWithMask", "-5", -5, american(), "99"},
    NumberTextCase{"TrailingMinus", "5-", -5, american(), "99MI"},
    NumberTextCase{"LeadingZeroWithMask", " 05", 5, american(), "09"},
    // below NUMBER's smallest value, 10^-130: zero
    NumberTextCase{"BelowTheSmallestNumberIsZero", "1e-131", 0},
    NumberTextCase{"FarBelowTheSmallestNumberIsZero", "-1e-99999", 0}),
    RowName<&NumberTextCase::name>());
// clang-format on

TEST(TextToNumber, RaisesNumericOverflowPastNumbersRange)
{
    const struct
    {
        const char *text;
        const char *mask;
    } cases[] = {
        { "1e126", nullptr },
        { "-1e99999", nullptr },
        { "9.99999999999999999999999999999999999999999e125", nullptr }, // rounds up to 1e126
        { "999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
          "999999999999999999999999999999999999999999",
          "999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
          "999999999999999999999999999999999999999999" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorCode([&] {
                      if (c.mask)
                          toNumber(c.text, c.mask, american());
                      else
                          toNumber(c.text, american());
                  }),
                  1426)
            << "'" << c.text << "'";
}

TEST(TextToNumber, RaisesInvalidNumberForOtherText)
{
    const struct
    {
        const char *text;
        NlsSettings nls;
        const char *mask;
    } cases[] = {
        { "abc", american(), nullptr },
        { "12.5", brazilian(), nullptr }, // '.' is not the decimal character here
        { "1,234", american(), nullptr }, // group separators need a mask
        { "1 2", american(), nullptr },
        { "123", american(), "99" }, // more digits than the mask has
        { "1.25", american(), "9.9" },
        { "12x", american(), "999" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorCode([&] {
                      if (c.mask)
                          toNumber(c.text, c.mask, c.nls);
                      else
                          toNumber(c.text, c.nls);
                  }),
                  1722)
            << "'" << c.text << "'";
}

} // namespace
} // namespace platform::db::values
