#include "OutcomeCase.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::db::engine::test {
namespace {

// NUMBER is decimal, to 38-40 significant digits, on either engine: the rows as rows() writes
// them (TO_CHAR's text, at most 40 characters) or the error as Oracle words it.
class ExactNumber : public OutcomeTest
{
};

TEST_P(ExactNumber, IsOracles)
{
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
// clang-format on

} // namespace
} // namespace platform::db::engine::test
