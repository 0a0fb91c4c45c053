/*
 * Checks that arithmetic, comparison, grouping and text conversion of numbers keep their decimal
 * digits and Oracle's range limits. Each case holds a name, a statement and the expected text; one
 * parameterised test runs the statement on the fixture's session and compares the text. Three
 * tables feed it: computed values, literals written in the SQL, and text converted to a number.
 * Rows and errors arrive through the same string, so a case may expect either.
 */
#include "OutcomeCase.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::db::session::test {
namespace {

// NUMBER is decimal, to 38-40 significant digits, on either engine: the rows as rows() writes
// them (TO_CHAR's text, at most 40 characters) or the error as Oracle words it.
class ExactNumber : public OutcomeTest
{
};

TEST_P(ExactNumber, IsOracles)
{
    // In the expected text columns are separated by | and rows by a semicolon, so '0|0' is one row
    // and '3;1' is two. Row order counts, so a case that gives several rows needs an ORDER BY.
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimal, ExactNumber, testing::Values(
    OutcomeCase{"TenthsAddUpToTheLiteral",
                "select case when 0.1 + 0.2 = 0.3 then 'igual' else 'diferente' end from dual",
                "igual"},
    OutcomeCase{"ADifferenceOfTenthsIsZero", "select 1 - 0.9 - 0.1 from dual", "0"},
    OutcomeCase{"DistinctSeesOneValue",
                "select count(distinct x) from "
                "(select 0.1 + 0.2 x from dual union all select 0.3 from dual)", "1"},
    OutcomeCase{"UnionSeesOneValue",
                "select x from (select 0.1 + 0.2 x from dual union select 0.3 from dual)", ".3"},
    OutcomeCase{"GroupBySeesOneValue",
                "select count(*) from (select 0.1 + 0.2 x from dual union all "
                "select 0.3 from dual) group by x", "2"},
    OutcomeCase{"ASumOfTenths",
                "select sum(x) from (select 0.1 x from dual union all select 0.2 from dual "
                "union all select -0.3 from dual)", "0"},
    OutcomeCase{"AnIntegerPastTheDoublesReach",
                "select 9007199254740993, 9007199254740992 + 1 from dual",
                "9007199254740993|9007199254740993"},
    OutcomeCase{"TenThirdsCarryOraclesPrecision", "select 10/3 from dual",
                "3.33333333333333333333333333333333333333"},
    OutcomeCase{"TwoThirdsRoundUpInTheLastDigitShown", "select 2/3 from dual",
                ".666666666666666666666666666666666666667"},
    OutcomeCase{"AThirdTimesThreeIsNotOne",
                "select case when 1/3*3 = 1 then 'igual' else 'diferente' end, "
                "case when 1/3*3 < 1 then 'menor' end from dual", "diferente|menor"},
    OutcomeCase{"ALongLiteralIsReadExactly",
                "select case when 0.10000000000000000001 > 0.1 then 'maior' end from dual",
                "maior"},
    OutcomeCase{"ACostSplitsShareRoundsOnNumbersDigits",
                "select round(5729.27 * (((1260.43 * 100) / 11458.54) / 100), 2) from dual",
                "630.22"},
    OutcomeCase{"AComputedNumberInAnInlineView",
                "select count(*) from (select 1/3 x from dual) where x * 3 = 1", "0"},
    OutcomeCase{"SortedByAComputedNumber",
                "select id from talmo.pessoa where valor is not null order by valor / 3 desc",
                "3;1"},
    OutcomeCase{"ComparedWithAComputedNumber",
                "select id from talmo.pessoa where valor * 2 > 21 order by id", "3"},
    OutcomeCase{"NegatedQuotient", "select -(10/3) from dual",
                "-3.33333333333333333333333333333333333333"},
    OutcomeCase{"Overflow", "select 1e200 * 1e200 from dual", "ORA-01426: numeric overflow"},
    OutcomeCase{"OverflowOfASum", "select 9.9e125 + 1e125 from dual",
                "ORA-01426: numeric overflow"},
    OutcomeCase{"Underflow", "select 1e-100 * 1e-100 from dual", "0"},
    OutcomeCase{"ZeroDivisor", "select 1/0 from dual",
                "ORA-01476: divisor is equal to zero"}),
    caseName);

// The cases put the upper edge between 9.9e125, which is printed, and 1e126, which raises this.
// Rounding to NUMBER's digits can cross that edge: '9.' followed by 45 nines and e125 is below
// 1e126 as written, but has more digits than NUMBER holds, rounds up to 1e126 and overflows. The
// small end raises nothing: 1e-130 is kept and 1e-131 becomes 0, whatever its sign.
constexpr const char *Overflow = "ORA-01426: numeric overflow";

// A literal in any notation is the NUMBER it writes, never a double's neighbour of it.
INSTANTIATE_TEST_SUITE_P(Literals, ExactNumber, testing::Values(
    OutcomeCase{"AnExponentIsExact", "select 1e30, 1E+30 - 1 from dual",
                "1000000000000000000000000000000|999999999999999999999999999999"},
    OutcomeCase{"AnExponentWithAFraction", "select 1.5e-3, 2.5E2, .5e1 from dual",
                ".0015|250|5"},
    OutcomeCase{"AnExponentComparesExactly",
                "select case when 1e23 = 100000000000000000000000 then 'igual' end from dual",
                "igual"},
    OutcomeCase{"AtTheTopOfNumbersRange", "select 9.9e125, -9.9e125 from dual",
                "9.9E+125|-9.9E+125"},
    OutcomeCase{"PastNumbersRange", "select 1e999 from dual", Overflow},
    OutcomeCase{"NegativePastNumbersRange", "select -1e126 from dual", Overflow},
    OutcomeCase{"PastNumbersRangeInACondition",
                "select count(*) from dual where 1e126 > 0", Overflow},
    OutcomeCase{"TheSmallestValue", "select 1e-130 from dual", "1E-130"},
    OutcomeCase{"BelowTheSmallestValueIsZero", "select 1e-131, -1e-200 from dual", "0|0"},
    OutcomeCase{"MoreDigitsThanNumberHoldsAreRounded",
                "select 1.234567890123456789012345678901234567890123456789 from dual",
                "1.23456789012345678901234567890123456789"}),
    caseName);

// Text read as a NUMBER, explicitly or implicitly, answers as a literal does.
INSTANTIATE_TEST_SUITE_P(TextToNumber, ExactNumber, testing::Values(
    OutcomeCase{"AnExponentIsExact", "select to_number('1e30') from dual",
                "1000000000000000000000000000000"},
    OutcomeCase{"AnExponentPastNumbersRange", "select to_number('1e99999') from dual", Overflow},
    OutcomeCase{"ALongRunOfNines",
                "select to_number(rpad('9', 130, '9')) from dual", Overflow},
    OutcomeCase{"NinesThatRoundUpPastTheRange",
                "select to_number('9.' || rpad('9', 45, '9') || 'e125') from dual", Overflow},
    OutcomeCase{"BelowTheSmallestValueIsZero",
                "select to_number('1e-131'), to_number('-1e-99999') from dual", "0|0"},
    OutcomeCase{"WithAMaskPastTheRange",
                "select to_number(rpad('9', 130, '9'), rpad('9', 130, '9')) from dual",
                Overflow},
    OutcomeCase{"ImplicitlyInArithmetic", "select '1e200' + 0 from dual", Overflow},
    OutcomeCase{"ImplicitlyInAComparison",
                "select count(*) from dual where '1e999' > 1", Overflow},
    OutcomeCase{"ByCast", "select cast('1e200' as number) from dual", Overflow},
    OutcomeCase{"ByCastBelowTheSmallestValue", "select cast('1e-140' as number) from dual",
                "0"}),
    caseName);
// clang-format on

} // namespace
} // namespace platform::db::session::test
