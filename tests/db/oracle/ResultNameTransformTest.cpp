/*
 * Runs Transforms::resultNames alone through checkGolden, so the expected text shows the added
 * aliases and no other rewriting.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(ResultNameTransform, NamesEverySelectItemAsOracleDoes)
{
    // A plain column is named by the column alone, so t.n gives "N". Another unaliased item takes
    // its source text in upper case without blanks: upper( t.v ) gives "UPPER(T.V)".
    checkGolden(
        {
            { "select t.n, t.v as x, t.d \"Data\", t.n + 1, upper( t.v ) from s.t t",
              "SELECT T.N AS \"N\", T.V AS \"X\", T.D AS \"Data\", T.N + 1 AS \"T.N+1\", "
              "UPPER(T.V) AS \"UPPER(T.V)\" FROM S.T T" },
            { "select count(*) total, 'abc', (0) from s.t",
              "SELECT COUNT(*) AS \"TOTAL\", 'abc' AS \"'ABC'\", 0 AS \"(0)\" FROM S.T T" },
            { "select * from (select t.v \"Descrição\" from s.t t)",
              "SELECT _1.\"Descrição\" AS \"Descrição\" FROM (SELECT T.V AS \"Descrição\" "
              "FROM S.T T) _1" },
            { "select user \"USER\", sysdate from dual",
              "SELECT USER AS \"USER\", SYSDATE AS \"SYSDATE\" FROM DUAL" },
        },
        { Transforms::resultNames });
}
