#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(OuterJoinTransform, TurnsMarksIntoLeftJoins)
{
    checkGolden(
        {
            // No mark: unchanged.
            { "select t.n from s.t t, s.u u where t.n = u.n and (t.v = 'a' and u.v = 'b')",
              "SELECT T.N FROM S.T T, S.U U WHERE T.N = U.N AND (T.V = 'a' AND U.V = 'b')" },
            { "select t.n from s.t t", "SELECT T.N FROM S.T T" },
            // The marked table joins; its mark may stand on either side.
            { "select t.n from s.t t, s.u u where u.n(+) = t.n",
              "SELECT T.N FROM S.T T LEFT JOIN S.U U ON U.N = T.N" },
            { "select t.n from s.u u, s.t t where t.n = u.n (+)",
              "SELECT T.N FROM S.T T LEFT JOIN S.U U ON T.N = U.N" },
            // A predicate without a mark filters after the join, as in Oracle.
            { "select t.n from s.t t, s.u u where u.n(+) = t.n and u.v = 'x'",
              "SELECT T.N FROM S.T T LEFT JOIN S.U U ON U.N = T.N WHERE U.V = 'x'" },
            // A marked predicate on a constant belongs to the join.
            { "select t.n from s.t t, s.u u where u.n(+) = t.n and u.v(+) = 'x'",
              "SELECT T.N FROM S.T T LEFT JOIN S.U U ON U.N = T.N AND U.V = 'x'" },
            { "select t.n from s.t t, s.u u where nvl(u.n(+), 0) = t.n",
              "SELECT T.N FROM S.T T LEFT JOIN S.U U ON NVL(U.N, 0) = T.N" },
            // A chain: W needs U, which needs T.
            { "select t.n from s.w w, s.u u, s.t t where w.n(+) = u.n and u.n(+) = t.n",
              "SELECT T.N FROM S.T T LEFT JOIN S.U U ON U.N = T.N LEFT JOIN S.W W ON W.N = U.N" },
            // The bill branch of the report query: the plain tables stay a comma list.
            { "select p.n from s.t p, s.u c, s.w e, s.t t where t.n(+) = p.n and c.n(+) = p.n "
              "and e.n = t.k and t.v = 'x'",
              "SELECT P.N FROM S.T P, S.W E LEFT JOIN S.T T ON T.N = P.N "
              "LEFT JOIN S.U C ON C.N = P.N WHERE E.N = T.K AND T.V = 'x'" },
            // A table joined to two tables follows both.
            { "select 1 from s.u c, s.t a, s.w b where c.n(+) = a.n and c.v(+) = b.v",
              "SELECT 1 FROM S.T A, S.W B LEFT JOIN S.U C ON C.N = A.N AND C.V = B.V" },
            // Each query block on its own.
            { "select t.n from s.t t where exists (select 1 from s.u u, s.w w "
              "where w.n(+) = u.n and u.n = t.n)",
              "SELECT T.N FROM S.T T WHERE EXISTS (SELECT 1 FROM S.U U LEFT JOIN S.W W "
              "ON W.N = U.N WHERE U.N = T.N)" },
            { "select x.n from (select u.n from s.u u, s.w w where w.n(+) = u.n) x, s.t t "
              "where t.n(+) = x.n",
              "SELECT X.N FROM (SELECT U.N FROM S.U U LEFT JOIN S.W W ON W.N = U.N) X "
              "LEFT JOIN S.T T ON T.N = X.N" },
            // A lone table has nothing to join to: the mark changes nothing.
            { "select t.n from s.t t where t.n(+) = 1", "SELECT T.N FROM S.T T WHERE T.N = 1" },
        },
        { Transforms::outerJoins });
}

TEST(OuterJoinTransform, RefusesMarksOracleRefuses)
{
    const struct
    {
        const char *oracle;
        int code;
    } cases[] = {
        { "select 1 from s.t t, s.u u where u.n(+) = t.n or u.v = t.v", 1719 },
        { "select 1 from s.t t, s.u u where u.n(+) in (1, 2)", 1719 },
        { "select 1 from s.t t, s.u u where u.n(+) = t.n(+)", 1468 },
        { "select 1 from s.t t, s.u u where u.n(+) = t.n and t.v(+) = u.v", 1416 },
        { "select 1 from s.t t, s.u u where u.n(+) = (select max(w.n) from s.w w)", 1799 },
        { "select u.n(+) from s.t t, s.u u", 30563 },
        { "select 1 from s.t t, s.u u where u.n = t.n group by u.n(+)", 30563 },
        { "select 1 from s.t t where exists (select 1 from s.u u where t.n(+) = u.n)", 1705 },
        { "update s.t set n = 1 where n(+) = 1", 30563 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.oracle);
        EXPECT_EQ(errorCode(c.oracle, { Transforms::outerJoins }), c.code);
    }
}
