#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(OrderByNullsTransform, PlacesNullsAsOracleDoes)
{
    checkGolden(
        {
            { "select t.v from s.t t", "SELECT T.V FROM S.T T" },
            // Ascending: NULLs last; descending: first.
            { "select t.v from s.t t order by t.v, t.n desc",
              "SELECT T.V FROM S.T T ORDER BY T.V NULLS LAST, T.N DESC NULLS FIRST" },
            // A select-list name or position orders by that result column.
            { "select t.v, t.n x from s.t t order by v, x desc, 1",
              "SELECT T.V, T.N FROM S.T T ORDER BY 1 NULLS LAST, 2 DESC NULLS FIRST, "
              "1 NULLS LAST" },
            // A NOT NULL column needs nothing (an index can serve the order).
            { "select t.k from s.t t order by t.k desc, k",
              "SELECT T.K FROM S.T T ORDER BY T.K DESC, 1" },
            { "select k from (select t.k from s.t t) order by k",
              "SELECT _1.K FROM (SELECT T.K FROM S.T T) _1 ORDER BY 1" },
            // Written placement stays.
            { "select t.v from s.t t order by t.v nulls first, t.n desc nulls last",
              "SELECT T.V FROM S.T T ORDER BY T.V NULLS FIRST, T.N DESC NULLS LAST" },
            // Compound queries order by position.
            { "select t.k from s.t t union all select u.n from s.u u order by 1",
              "SELECT T.K FROM S.T T UNION ALL SELECT U.N FROM S.U U ORDER BY 1 NULLS LAST" },
        },
        { Transforms::orderByNulls });
}

TEST(OrderByNullsTransform, TreatsOuterJoinedColumnsAsNullable)
{
    checkGolden(
        {
            { "select x.k from s.u u, s.t x where x.n(+) = u.n order by x.k",
              "SELECT X.K FROM S.U U LEFT JOIN S.T X ON X.N = U.N ORDER BY X.K NULLS LAST" },
        },
        { Transforms::outerJoins, Transforms::orderByNulls });
}
