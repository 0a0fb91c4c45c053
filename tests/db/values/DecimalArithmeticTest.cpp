/*
 * Checks that arithmetic and comparison on Decimal give the digits of an Oracle NUMBER. Operands
 * start as text and pass through number; results are compared as text, as digits or with compare,
 * so no double rounds anything on the way. A table covers ordinary and boundary values, and single
 * tests cover error codes, underflow, ordering and the sum of forty-digit quotients.
 */
#include "platform/db/values/DecimalArithmetic.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/DecimalSum.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::db::values {
namespace {

// Takes a point as decimal character whatever the session. On text that parse refuses, value()
// throws, so a mistyped operand fails the test instead of counting as some other number.
Decimal number(const char *text)
{
    return Decimal::parse(text, '.').value();
}

struct ArithmeticCase
{
    const char *why;
    char op;
    // Operands are text because a double could not carry them: 9007199254740993 is 2^53 + 1, and
    // other rows have forty digits.
    const char *a;
    const char *b;
    const char *result; // as TO_CHAR writes it
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ArithmeticCase. Without it a failure would show the bytes of the struct.
void PrintTo(const ArithmeticCase &c, std::ostream *out)
{
    *out << c.why;
}

// Comparing text checks the written form along with the value, such as the missing zero in .3 or
// the exponent in E-4.
std::string calculate(const ArithmeticCase &c)
{
    const Decimal a = number(c.a);
    const Decimal b = number(c.b);
    switch (c.op) {
    case '+':
        return add(a, b).toText('.');
    case '-':
        return subtract(a, b).toText('.');
    case '*':
        return multiply(a, b).toText('.');
    // Division is the fallback: any character other than the three above ends up here.
    default:
        return divide(a, b).toText('.');
    }
}

class NumberArithmetic : public testing::TestWithParam<ArithmeticCase>
{
};

TEST_P(NumberArithmetic, GivesOraclesNumber)
{
    EXPECT_EQ(calculate(GetParam()), GetParam().result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NumberArithmetic, testing::Values(
    ArithmeticCase{"tenths add up exactly", '+', "0.1", "0.2", ".3"},
    ArithmeticCase{"a difference of tenths is zero", '-', "0.9", "0.9", "0"},
    ArithmeticCase{"signs differ", '+', "-5.25", "2.5", "-2.75"},
    ArithmeticCase{"past a 64-bit integer", '+', "9007199254740992", "1", "9007199254740993"},
    ArithmeticCase{"forty digits add on the long path", '+',
                   "1234567890123456789012345678901234567890", "1",
                   "1234567890123456789012345678901234567891"},
    ArithmeticCase{"a negligible term leaves the other as it is", '+', "1", "1e-60", "1"},
    ArithmeticCase{"one less a negligible term rounds back to one", '-', "1", "1e-60", "1"},
    ArithmeticCase{"large and small within reach", '+', "1e20", "0.5", "100000000000000000000.5"},
    ArithmeticCase{"cents times a rate", '*', "123.45", "1.075", "132.70875"},
    ArithmeticCase{"a product past 64 bits", '*', "99999999999", "99999999999",
                   "9999999999800000000001"},
    ArithmeticCase{"a product rounded to forty digits", '*',
                   "3333333333333333333333333333333333333333", "3",
                   "9999999999999999999999999999999999999999"},
    // A NUMBER keeps forty digits of a third; its text has room for 39 of them.
    ArithmeticCase{"a third in forty characters", '/', "1", "3",
                   ".333333333333333333333333333333333333333"},
    ArithmeticCase{"ten thirds keep thirty-nine (odd first base-100 digit)", '/', "10", "3",
                   "3.33333333333333333333333333333333333333"},
    ArithmeticCase{"two thirds round up", '/', "2", "3",
                   ".666666666666666666666666666666666666667"},
    ArithmeticCase{"an exact quotient", '/', "5", "2", "2.5"},
    ArithmeticCase{"a negative quotient", '/', "-1", "8", "-.125"},
    ArithmeticCase{"a long divisor takes the long path", '/', "1",
                   "12345678901234567890123", "8.100000072900000663390305736125449522205E-23"},
    ArithmeticCase{"a third of a thousandth", '/', "1", "3000",
                   "3.33333333333333333333333333333333333333E-4"},
    ArithmeticCase{"a cost split as the report computes it", '/', "3000", "7",
                   "428.571428571428571428571428571428571429"}), RowName<&ArithmeticCase::why>());
// clang-format on

TEST(NumberArithmetic, RefusesAZeroDivisorAndOverflowAndFlushesUnderflow)
{
    // Returns the Oracle code an action raises, or 0 if it returns normally. The parameter is auto
    // because each lambda passed in has its own type.
    auto code = [](auto action) {
        try {
            action();
        } catch (const oracle::OracleError &error) {
            return error.code();
        }
        return 0;
    };
    EXPECT_EQ(code([] { divide(number("1"), Decimal()); }), 1476);
    EXPECT_EQ(code([] { multiply(number("1e200"), number("1e200")); }), 1426);
    // Both operands fit, but their sum is 1e126, just past the largest NUMBER, so the overflow
    // arises from the carry alone.
    EXPECT_EQ(code([] { add(number("9.9e125"), number("0.1e125")); }), 1426);
    EXPECT_EQ(multiply(number("9e125"), number("1")).toText('.'), "9E+125");
    // The product, 1e-200, is below the smallest NUMBER, 1e-130, and becomes zero without an
    // error.
    EXPECT_TRUE(multiply(number("1e-100"), number("1e-100")).isZero());
}

TEST(NumberArithmetic, ComparesExactly)
{
    EXPECT_EQ(compare(add(number("0.1"), number("0.2")), number("0.3")), 0);
    // The quotient keeps forty threes, so the product is forty nines and stays below 1; compare
    // must not treat the two as equal.
    EXPECT_EQ(compare(multiply(divide(number("1"), number("3")), number("3")), number("1")), -1);
    EXPECT_EQ(compare(number("-2"), number("-1")), -1);
    EXPECT_EQ(compare(number("0.31"), number("0.3")), 1);
    EXPECT_EQ(compare(Decimal(), number("-0.001")), 1);
    EXPECT_EQ(compare(number("1e-130"), Decimal()), 1);
}

TEST(DecimalSumming, AddsValuesOfFortyDigitsExactly)
{
    DecimalSum sum;
    for (int i = 0; i < 3; ++i)
        sum.add(divide(number("1"), number("3")));
    // Reads the digits because toText has room for only 39 of them and would hide whether the
    // fortieth survived.
    EXPECT_EQ(sum.result().digits(), std::string(40, '9'));
}

} // namespace
} // namespace platform::db::values
