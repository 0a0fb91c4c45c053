/*
 * Checks that writes to NOT NULL columns raise Oracle's own error. The transform wraps the stored
 * value in coalesce with ora_raise as the fallback, so the error call is reached only when the
 * value is NULL.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

namespace {

// Gives the transform the one-argument shape that checkGolden calls.
void onSqlite(Statement &statement)
{
    Transforms::notNullColumns(statement, Dialect::Sqlite);
}

} // namespace

TEST(NotNullTransform, RefusesNullInANotNullColumnWithOraclesError)
{
    // K is the NOT NULL column of S.T; S.W has none, so its row is unchanged. An INSERT raises
    // 1400 and an UPDATE 1407, each with its own wording. With INSERT ... SELECT, the check goes
    // into every UNION ALL branch, since either one can supply the NULL.
    checkGolden(
        {
            { "insert into s.t (k, v) values (:k, 'a')",
              "INSERT INTO S.T (K, V) VALUES (coalesce(?1, ora_raise(1400, 'cannot insert NULL "
              "into (\"S\".\"T\".\"K\")')), 'a')" },
            // A NOT NULL column left out gets NULL, which it refuses in turn.
            { "insert into s.t (v) values ('a')",
              "INSERT INTO S.T (V, K) VALUES ('a', coalesce(NULL, ora_raise(1400, 'cannot insert "
              "NULL into (\"S\".\"T\".\"K\")')))" },
            { "insert into s.t (k) select u.n from s.u u union all select 1 from dual",
              "INSERT INTO S.T (K) SELECT coalesce(U.N, ora_raise(1400, 'cannot insert NULL into "
              "(\"S\".\"T\".\"K\")')) FROM S.U U UNION ALL SELECT coalesce(1, ora_raise(1400, "
              "'cannot insert NULL into (\"S\".\"T\".\"K\")')) FROM DUAL" },
            { "update s.t set k = null, v = null",
              "UPDATE S.T AS T SET K = coalesce(NULL, ora_raise(1407, 'cannot update "
              "(\"S\".\"T\".\"K\") to NULL')), V = NULL" },
            { "insert into s.w (n, v) values (null, null)",
              "INSERT INTO S.W (N, V) VALUES (NULL, NULL)" },
        },
        { onSqlite });
}
