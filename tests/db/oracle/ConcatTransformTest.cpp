/*
 * Checks that Oracle's || operator becomes one ora_concat call with text operands, with only the
 * concat transform applied.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

// Chains collapse whichever way they are grouped, so t.v || (t.v || :x) has three arguments in one
// call. A concatenation inside another function, as in UPPER, stays a call of its own. Number and
// date operands are converted explicitly.
TEST(ConcatTransform, FlattensChainsAndMakesOperandsText)
{
    checkGolden(
        {
            { "select t.v from s.t t", "SELECT T.V FROM S.T T" },
            { "select t.v || 'x' from s.t t", "SELECT ora_concat(T.V, 'x') FROM S.T T" },
            { "select '(' || to_char(t.n, '09') || ') ' || t.v from s.t t",
              "SELECT ora_concat('(', TO_CHAR(T.N, '09'), ') ', T.V) FROM S.T T" },
            { "select t.n || ' - ' || t.d from s.t t",
              "SELECT ora_concat(ora_number_to_char(T.N), ' - ', ora_date_to_char(T.D)) "
              "FROM S.T T" },
            { "select t.v || (t.v || :x) from s.t t",
              "SELECT ora_concat(T.V, T.V, ?1) FROM S.T T" },
            { "select upper(t.v || 'a') || 'b' from s.t t",
              "SELECT ora_concat(UPPER(ora_concat(T.V, 'a')), 'b') FROM S.T T" },
            { "select (t.n + 1) || 'x' from s.t t",
              "SELECT ora_concat(ora_number_to_char(T.N + 1), 'x') FROM S.T T" },
        },
        { Transforms::concat });
}
