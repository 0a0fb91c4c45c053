/*
 * Checks how NVL and COALESCE are rewritten. Later arguments are converted to the first one's
 * type, and then NVL becomes either coalesce or ora_nvl, depending on whether its second argument
 * could fail when evaluated.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(NvlTransform, ConvertsLaterArgumentsToTheFirstArgumentsType)
{
    // The conversion itself decides between the two forms: ora_to_number('0') parses text and may
    // fail, so ora_nvl is used, while ora_number_to_char(5) cannot, so coalesce will do. COALESCE
    // keeps its form even with a converted bind.
    checkGolden(
        {
            { "select upper(t.v) from s.t t", "SELECT UPPER(T.V) FROM S.T T" },
            { "select nvl(t.v, 'SEM OBJETO DE CUSTO') from s.t t",
              "SELECT coalesce(T.V, 'SEM OBJETO DE CUSTO') FROM S.T T" },
            { "select nvl(t.n, '0') from s.t t",
              "SELECT ora_nvl(T.N, ora_to_number('0')) FROM S.T T" },
            { "select nvl(t.v, 5) from s.t t",
              "SELECT coalesce(T.V, ora_number_to_char(5)) FROM S.T T" },
            { "select nvl(t.d, :x) from s.t t", "SELECT ora_nvl(T.D, ora_to_date(?1)) FROM S.T T" },
            { "select nvl(null, t.d) from s.t t", "SELECT coalesce(NULL, T.D) FROM S.T T" },
            { "select coalesce(t.n, :x, 0) from s.t t",
              "SELECT coalesce(T.N, ora_to_number(?1), 0) FROM S.T T" },
        },
        { Transforms::nvl });
}

// NVL evaluates its second argument even when the first is not NULL; coalesce serves where
// that evaluation cannot fail, and COALESCE itself stops at the first value.
TEST(NvlTransform, EvaluatesASecondArgumentThatMayFail)
{
    // With coalesce, 1 / 0 would be skipped whenever t.n has a value and the division error Oracle
    // raises would be lost.
    checkGolden(
        {
            { "select nvl(t.n, 1 / 0) from s.t t", "SELECT ora_nvl(T.N, 1 / 0) FROM S.T T" },
            { "select nvl(t.n, t.n) from s.t t", "SELECT coalesce(T.N, T.N) FROM S.T T" },
            { "select nvl(t.v, t.d) from s.t t",
              "SELECT coalesce(T.V, ora_date_to_char(T.D)) FROM S.T T" },
            { "select coalesce(t.n, 1 / 0) from s.t t", "SELECT coalesce(T.N, 1 / 0) FROM S.T T" },
        },
        { Transforms::nvl });
}
