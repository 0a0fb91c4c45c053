/*
 * Checks the transform that writes Oracle's implicit type conversions out as explicit
 * ora_to_number, ora_to_date, ora_number_to_char and ora_date_to_char calls. The golden table runs
 * that transform alone, so names and functions otherwise keep their Oracle form in the expected
 * text. A second table lists type pairs that have no conversion and must raise an error. Both
 * depend on the column types of the test catalog, where T has a number N, a text V, a date D and a
 * BLOB B.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

// The side that gets wrapped depends on the types and not on the position: in t.n = '1' the
// literal is converted, in t.v <> 1 the column is. Text gives way to the number or date it meets,
// except where the operation itself wants text, as LIKE and UPPER do.
TEST(ImplicitConversionTransform, ConvertsWhereOracleConverts)
{
    // Only :d and :n are given types at the end of this call. The other binds, such as :x, :a and
    // :b, count as text and are wrapped where a number or date is needed. Placeholders are
    // numbered by first appearance, so :d and :n in the first row become ?1 and ?2. When a
    // subquery needs converting, the call goes into the select list of every UNION branch, as in
    // the NOT IN row, because the comparison has no single expression to wrap.
    checkGolden(
        {
            // Same types: nothing to do.
            { "select t.n from s.t t where t.n = 1 and t.v = 'a' and t.d = :d and t.n = :n",
              "SELECT T.N FROM S.T T WHERE T.N = 1 AND T.V = 'a' AND T.D = ?1 AND T.N = ?2" },
            // Text meeting a number becomes a number; meeting a date, a date.
            { "select 1 from s.t t where t.n = '1'",
              "SELECT 1 FROM S.T T WHERE T.N = ora_to_number('1')" },
            { "select 1 from s.t t where t.v <> 1",
              "SELECT 1 FROM S.T T WHERE ora_to_number(T.V) <> 1" },
            { "select 1 from s.t t where t.d >= '01/02/2024'",
              "SELECT 1 FROM S.T T WHERE T.D >= ora_to_date('01/02/2024')" },
            { "select 1 from s.t t where t.n = :x",
              "SELECT 1 FROM S.T T WHERE T.N = ora_to_number(?1)" },
            { "select 1 from s.t t where t.n = null", "SELECT 1 FROM S.T T WHERE T.N = NULL" },
            { "select 1 from s.t t where t.d between :a and :b",
              "SELECT 1 FROM S.T T WHERE T.D BETWEEN ora_to_date(?1) AND ora_to_date(?2)" },
            { "select 1 from s.t t where t.v between 1 and 2",
              "SELECT 1 FROM S.T T WHERE ora_to_number(T.V) BETWEEN 1 AND 2" },
            { "select 1 from s.t t where t.n in ('1', 2)",
              "SELECT 1 FROM S.T T WHERE T.N IN (ora_to_number('1'), 2)" },
            { "select 1 from s.t t where t.v in (select u.n from s.u u)",
              "SELECT 1 FROM S.T T WHERE ora_to_number(T.V) IN (SELECT U.N FROM S.U U)" },
            { "select 1 from s.t t where t.n not in (select u.v from s.u u union all "
              "select w.v from s.w w)",
              "SELECT 1 FROM S.T T WHERE T.N NOT IN (SELECT ora_to_number(U.V) FROM S.U U "
              "UNION ALL SELECT ora_to_number(W.V) FROM S.W W)" },
            { "select case t.n when :x then 'a' end from s.t t",
              "SELECT CASE T.N WHEN ora_to_number(?1) THEN 'a' END FROM S.T T" },
            { "select case when t.n = 1 then :x else 5 end from s.t t",
              "SELECT CASE WHEN T.N = 1 THEN ora_to_number(?1) ELSE 5 END FROM S.T T" },
            // Numbers and dates used as text become text.
            { "select 1 from s.t t where t.n like '1%' and t.d not like :x escape '\\'",
              "SELECT 1 FROM S.T T WHERE ora_number_to_char(T.N) LIKE '1%' "
              "AND ora_date_to_char(T.D) NOT LIKE ?1 ESCAPE '\\'" },
            { "select upper(t.n), substr(t.d, 1, '2'), length(t.n) from s.t t",
              "SELECT UPPER(ora_number_to_char(T.N)), "
              "SUBSTR(ora_date_to_char(T.D), 1, ora_to_number('2')), "
              "LENGTH(ora_number_to_char(T.N)) FROM S.T T" },
            { "select * from (select v \"Descrição\", n \"Código\" from s.t) "
              "where Upper(\"Código\") LIKE '1%'",
              "SELECT _1.\"Descrição\", _1.\"Código\" FROM (SELECT T.V, T.N FROM S.T T) _1 "
              "WHERE UPPER(ora_number_to_char(_1.\"Código\")) LIKE '1%'" },
            // Arithmetic takes numbers; TRUNC and ROUND keep a date.
            { "select t.v + 1, -t.v, sum(t.v) from s.t t group by t.v",
              "SELECT ora_to_number(T.V) + 1, -ora_to_number(T.V), SUM(ora_to_number(T.V)) "
              "FROM S.T T GROUP BY T.V" },
            { "select trunc(t.d), trunc(t.v, '2'), round(t.d, 'DD') from s.t t",
              "SELECT TRUNC(T.D), TRUNC(ora_to_number(T.V), ora_to_number('2')), "
              "ROUND(T.D, 'DD') FROM S.T T" },
            // Routines take their arguments' types.
            { "select s.pkg.f(t.v, '01/01/2024') from s.t t",
              "SELECT S.PKG.F(ora_to_number(T.V), ora_to_date('01/01/2024')) FROM S.T T" },
            // Stored values take the column's type.
            { "insert into s.t (n, v, d) values ('1', 2, :x)",
              "INSERT INTO S.T (N, V, D) VALUES (ora_to_number('1'), ora_number_to_char(2), "
              "ora_to_date(?1))" },
            { "insert into s.u select '1', t.n, t.d from s.t t",
              "INSERT INTO S.U (N, V, D) SELECT ora_to_number('1'), ora_number_to_char(T.N), "
              "T.D FROM S.T T" },
            { "update s.t set n = :x, v = v where k = 1",
              "UPDATE S.T AS T SET N = ora_to_number(?1), V = T.V WHERE T.K = 1" },
        },
        { Transforms::implicitConversions },
        { { "D", DataType::Date }, { "N", DataType::Number } });
}

// A conversion that does not exist must stop the translation. Left alone, the comparison or insert
// would reach an engine that may accept mixed types and give a different answer.
TEST(ImplicitConversionTransform, RefusesConversionsOracleRefuses)
{
    // A number and a date have no conversion in either direction, which covers the first and last
    // rows. The two middle rows show that a BLOB is not turned into text, whether compared with it
    // or passed to a text function.
    const struct
    {
        const char *oracle;
        int code;
    } cases[] = {
        { "select 1 from s.t t where t.n = t.d", 932 },
        { "select 1 from s.t t where t.b = t.v", 932 },
        { "select upper(t.b) from s.t t", 932 },
        { "insert into s.t (d) values (1)", 932 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.oracle);
        // errorCode returns 0 when nothing is raised, so a conversion accepted by mistake shows up
        // as 0 against 932.
        EXPECT_EQ(errorCode(c.oracle, { Transforms::implicitConversions }), c.code);
    }
}
