/*
 * Pairs Oracle queries with the SQL expected once the listed transforms have run. The first test
 * applies the arithmetic transform alone and shows operators becoming runtime calls. The second
 * adds the transforms for builtins, number literals and exact numbers, and shows where a computed
 * result needs a further wrapper before SQLite compares, sorts or stores it.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

// Precedence survives as nesting: t.n * 2 - 1 becomes ora_sub(ora_mul(T.N, 2), 1), so the
// parentheses of the source are no longer needed. Note that 5 / 2 also goes through ora_div, since
// SQLite's own division of two integers would give 2.
TEST(ArithmeticTransform, ComputesThroughTheRuntime)
{
    checkGolden(
        {
            { "select t.n * 2 - 1 from s.t t", "SELECT ora_sub(ora_mul(T.N, 2), 1) FROM S.T T" },
            { "select 5 / 2 from dual", "SELECT ora_div(5, 2) FROM DUAL" },
            { "select (((t.n * 100) / t.k) / 100) from s.t t",
              "SELECT ora_div(ora_div(ora_mul(T.N, 100), T.K), 100) FROM S.T T" },
            { "select t.n / (t.k - 1) * 2 from s.t t",
              "SELECT ora_mul(ora_div(T.N, ora_sub(T.K, 1)), 2) FROM S.T T" },
        },
        { Transforms::arithmetic });
}

// Where a result of exact arithmetic meets SQLite's own comparisons, sorts and tables.
TEST(ExactNumberTransform, KeepsExactResultsFromSqlitesOwnUses)
{
    // A comparison with a computed side becomes a test of ora_cmp against 0, so a > b turns into
    // ora_cmp(a, b) > 0, while two plain columns keep SQLite's operator. Results that are sorted
    // on or leave a subquery go through ora_num; one that is merely selected does not. Literals
    // with more digits than a double holds, such as the 17 of 1.0000000000000001, travel as text
    // in ora_number, but 123456789012345678 stays because it fits a 64-bit integer.
    checkGolden(
        {
            { "select t.n / 3 from s.t t", "SELECT ora_div(T.N, 3) FROM S.T T" },
            { "select t.n from s.t t where t.n / 3 > t.k",
              "SELECT T.N FROM S.T T WHERE ora_cmp(ora_div(T.N, 3), T.K) > 0" },
            { "select t.n from s.t t where t.n > t.k", "SELECT T.N FROM S.T T WHERE T.N > T.K" },
            { "select t.n from s.t t order by t.n / 3",
              "SELECT T.N FROM S.T T ORDER BY ora_num(ora_div(T.N, 3))" },
            { "select t.n / 3 x from s.t t order by 1",
              "SELECT ora_num(ora_div(T.N, 3)) FROM S.T T ORDER BY 1" },
            { "select x from (select t.n / 3 x from s.t t)",
              "SELECT _1.X FROM (SELECT ora_num(ora_div(T.N, 3)) FROM S.T T) _1" },
            { "select case when t.n > 0 then t.n / 3 else 0 end * 3 from s.t t",
              "SELECT ora_mul(CASE WHEN T.N > 0 THEN ora_div(T.N, 3) ELSE 0 END, 3) FROM S.T T" },
            { "select t.n from s.t t where case when t.n > 0 then t.n / 3 end = 1",
              "SELECT T.N FROM S.T T WHERE "
              "ora_cmp(CASE WHEN T.N > 0 THEN ora_div(T.N, 3) END, 1) = 0" },
            { "select -(t.n / 3) from s.t t", "SELECT ora_sub(0, ora_div(T.N, 3)) FROM S.T T" },
            { "select sum(t.n / 3) over (order by t.n) from s.t t order by 1",
              "SELECT ora_num(ora_sum(ora_div(T.N, 3)) OVER ( ORDER BY T.N NULLS LAST)) FROM "
              "S.T T ORDER BY 1" },
            { "select 0.10999917965115974635 from dual",
              "SELECT ora_number('0.10999917965115974635') FROM DUAL" },
            { "select t.n from s.t t where t.n = 1.0000000000000001",
              "SELECT T.N FROM S.T T WHERE ora_cmp(T.N, ora_number('1.0000000000000001')) = 0" },
            { "select 123456789012345678, 1.5e300, 0.000000000000000000025 from dual",
              "SELECT 123456789012345678, ora_number('1.5e300'), 0.000000000000000000025 FROM "
              "DUAL" },
        },
        { Transforms::arithmetic, Transforms::builtins, Transforms::numberLiterals,
          Transforms::exactNumbers });
}
