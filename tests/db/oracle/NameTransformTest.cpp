/*
 * Checks how Oracle names are rewritten for SQLite. A schema and table become one quoted name such
 * as "S.T", a routine's dotted path is joined with double underscores, and pseudo-columns become
 * function calls or casts.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

// Columns are qualified as well, so the bare n of "select n from s.t" comes out as T.N.
TEST(NameTransform, GivesOracleNamesTheirSqliteNames)
{
    // DUAL drops out only when it is the sole source and DUMMY is not read; beside another table
    // it stays as a one-row subquery. The lambda at the end fixes the dialect, because checkGolden
    // passes a transform nothing but the statement.
    checkGolden(
        {
            { "select t.n from s.t t", "SELECT T.N FROM \"S.T\" T" },
            // A schema-qualified table without an alias is named by its bare name.
            { "select n, t.v, s.t.d from s.t", "SELECT T.N, T.V, T.D FROM \"S.T\" T" },
            // Per-session tables live in the temporary schema.
            { "select x from s.session_list",
              "SELECT SESSION_LIST.X FROM session.\"S.SESSION_LIST\" SESSION_LIST" },
            // DUAL: no FROM, unless its column is read.
            { "select 1 from dual", "SELECT 1" },
            { "select 1 from sys.dual where 1 = 1", "SELECT 1 WHERE 1 = 1" },
            { "select dummy from dual", "SELECT DUAL.DUMMY FROM (SELECT 'X' AS DUMMY) DUAL" },
            { "select t.n from s.t t, dual",
              "SELECT T.N FROM \"S.T\" T, (SELECT 'X' AS DUMMY) DUAL" },
            // Pseudo-columns and routines.
            { "select sysdate, user from dual", "SELECT ora_sysdate(), ora_user()" },
            { "select s.g, S.PKG.F(1, SYSDATE) from dual",
              "SELECT S__G(), S__PKG__F(1, ora_sysdate())" },
            { "select t.rowid, rowid from s.t t",
              "SELECT CAST(T.rowid AS TEXT), CAST(T.rowid AS TEXT) FROM \"S.T\" T" },
            // DML targets.
            { "delete s.t where n = 1", "DELETE FROM \"S.T\" AS T WHERE T.N = 1" },
            { "update s.session_list l set x = 1",
              "UPDATE session.\"S.SESSION_LIST\" AS L SET X = 1" },
            { "insert into s.w values (1, 'a')", "INSERT INTO \"S.W\" (N, V) VALUES (1, 'a')" },
        },
        { [](Statement &statement) { Transforms::names(statement, Dialect::Sqlite); } });
}
