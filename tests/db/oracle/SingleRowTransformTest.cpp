/*
 * Checks how Transforms::singleRows rewrites a subquery used as a value, with that transform run
 * alone.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

// The subquery moves unchanged into a derived table called _SINGLE, and ora_single_row reads its
// one column from there. The correlated T.N still resolves, though it now stands one level deeper.
TEST(SingleRowTransform, ReadsAScalarSubqueryThroughAnAggregateThatRefusesASecondRow)
{
    // The outer read uses the column's result name: a union takes X from its first branch, and an
    // unaliased count is read as "COUNT(*)". That count is wrapped because GROUP BY can return
    // several groups.
    checkGolden(
        {
            { "select (select u.v from s.u u where u.n = t.n) from s.t t",
              "SELECT (SELECT ora_single_row(_SINGLE.V) FROM (SELECT U.V FROM S.U U "
              "WHERE U.N = T.N) _SINGLE) FROM S.T T" },
            { "select 1 from s.t t where t.n = (select u.n from s.u u)",
              "SELECT 1 FROM S.T T WHERE T.N = (SELECT ora_single_row(_SINGLE.N) FROM "
              "(SELECT U.N FROM S.U U) _SINGLE)" },
            { "select (select 1 x from dual union all select 2 from dual) from dual",
              "SELECT (SELECT ora_single_row(_SINGLE.X) FROM (SELECT 1 FROM DUAL "
              "UNION ALL SELECT 2 FROM DUAL) _SINGLE) FROM DUAL" },
            { "select (select count(*) from s.u u group by u.v) from dual",
              "SELECT (SELECT ora_single_row(_SINGLE.\"COUNT(*)\") FROM (SELECT COUNT(*) "
              "FROM S.U U GROUP BY U.V) _SINGLE) FROM DUAL" },
            // A group function without GROUP BY gives one row whatever it reads.
            { "select (select max(u.n) from s.u u) from dual",
              "SELECT (SELECT MAX(U.N) FROM S.U U) FROM DUAL" },
            // Only a subquery used as a value: IN and EXISTS take any number of rows.
            { "select 1 from s.t t where t.n in (select u.n from s.u u) "
              "and exists (select 1 from s.w w)",
              "SELECT 1 FROM S.T T WHERE T.N IN (SELECT U.N FROM S.U U) "
              "AND EXISTS (SELECT 1 FROM S.W W)" },
        },
        { Transforms::singleRows });
}
