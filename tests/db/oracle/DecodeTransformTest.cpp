#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(DecodeTransform, MatchesNullWithNullAndConvertsResults)
{
    checkGolden(
        {
            { "select t.n from s.t t", "SELECT T.N FROM S.T T" },
            { "select decode(t.v, 'a', 1, 2) from s.t t",
              "SELECT CASE WHEN T.V IS 'a' THEN 1 ELSE 2 END FROM S.T T" },
            // NULL matches NULL.
            { "select decode(t.v, null, 'none', t.v) from s.t t",
              "SELECT CASE WHEN T.V IS NULL THEN 'none' ELSE T.V END FROM S.T T" },
            // Without a default, no match is NULL.
            { "select decode(t.n, 1, 'one', 2, 'two') from s.t t",
              "SELECT CASE WHEN T.N IS 1 THEN 'one' WHEN T.N IS 2 THEN 'two' END FROM S.T T" },
            // Every result takes the first result's type...
            { "select decode(t.n, 1, t.n, 'x') from s.t t",
              "SELECT CASE WHEN T.N IS 1 THEN T.N ELSE ora_to_number('x') END FROM S.T T" },
            // ... VARCHAR2 when the first result is NULL.
            { "select decode(t.n, 0, null, t.n) from s.t t",
              "SELECT CASE WHEN T.N IS 0 THEN NULL ELSE ora_number_to_char(T.N) END FROM S.T T" },
            // The value and the searches compare in the first search's type.
            { "select decode(t.v, 1, 'one') from s.t t",
              "SELECT CASE WHEN ora_to_number(T.V) IS 1 THEN 'one' END FROM S.T T" },
            { "select decode(t.n, '1', 'one') from s.t t",
              "SELECT CASE WHEN ora_number_to_char(T.N) IS '1' THEN 'one' END FROM S.T T" },
            { "select decode(t.n, null, 0, '1', 1) from s.t t",
              "SELECT CASE WHEN ora_number_to_char(T.N) IS NULL THEN 0 "
              "WHEN ora_number_to_char(T.N) IS '1' THEN 1 END FROM S.T T" },
            // A typed bind compares as it is; an untyped one is text.
            { "select decode(:e, 0, t.n, :e) from s.t t",
              "SELECT CASE WHEN ?1 IS 0 THEN T.N ELSE ?1 END FROM S.T T" },
            { "select decode(:x, 0, t.n, :x) from s.t t",
              "SELECT CASE WHEN ora_to_number(?1) IS 0 THEN T.N ELSE ora_to_number(?1) END "
              "FROM S.T T" },
            // Nested DECODEs, as in the report's approval description.
            { "select decode(t.k, 0, null, decode(t.v, 'A', 'Aprovados', 'Não Aprovados')) "
              "from s.t t",
              "SELECT CASE WHEN T.K IS 0 THEN NULL ELSE CASE WHEN T.V IS 'A' THEN 'Aprovados' "
              "ELSE 'Não Aprovados' END END FROM S.T T" },
            // A subquery is evaluated once when every search is a literal.
            { "select decode((select max(u.n) from s.u u), 1, 'a', 'b') from dual",
              "SELECT CASE (SELECT MAX(U.N) FROM S.U U) WHEN 1 THEN 'a' ELSE 'b' END FROM DUAL" },
        },
        { Transforms::decode }, { { "E", DataType::Number } });
}

TEST(DecodeTransform, ReportsASubqueryItCannotEvaluateOnce)
{
    EXPECT_EQ(errorCode("select decode((select max(u.n) from s.u u), null, 'a') from dual",
                        { Transforms::decode }),
              3001);
}
