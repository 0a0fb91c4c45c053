/*
 * Checks how + and - on dates become runtime calls that count in days, and which date expressions
 * are refused, with only the date arithmetic transform applied.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

// The date becomes the first argument whichever side it stands on: 1.5 + t.d gives
// ora_date_add(T.D, 1.5). Date minus date yields a number, so multiplying it by 2 is ordinary
// arithmetic.
TEST(DateArithmeticTransform, CountsDaysThroughTheRuntime)
{
    checkGolden(
        {
            { "select t.d + 1, 1.5 + t.d, t.d - 2 from s.t t",
              "SELECT ora_date_add(T.D, 1), ora_date_add(T.D, 1.5), ora_date_subtract(T.D, 2) "
              "FROM S.T T" },
            { "select t.d - t.d, (t.d + 1) - t.d from s.t t",
              "SELECT ora_days_between(T.D, T.D), ora_days_between(ora_date_add(T.D, 1), T.D) "
              "FROM S.T T" },
            // Number arithmetic is left as it is written.
            { "select t.n + 1, (t.d - t.d) * 2 from s.t t",
              "SELECT T.N + 1, ora_days_between(T.D, T.D) * 2 FROM S.T T" },
        },
        { Transforms::dateArithmetic });
}

// Adding two dates has its own code, 975; the other mixtures, such as a number minus a date, are
// type errors under 932.
TEST(DateArithmeticTransform, RefusesWhatOracleRefuses)
{
    EXPECT_EQ(errorCode("select t.d + t.d from s.t t", { Transforms::dateArithmetic }), 975);
    EXPECT_EQ(errorCode("select t.d * 2 from s.t t", { Transforms::dateArithmetic }), 932);
    EXPECT_EQ(errorCode("select 1 - t.d from s.t t", { Transforms::dateArithmetic }), 932);
    EXPECT_EQ(errorCode("select -t.d from s.t t", { Transforms::dateArithmetic }), 932);
}
