/*
 * Pins the exact PostgreSQL text that Translator produces for small Oracle statements. One
 * parameterised test body translates a row against testCatalog() and compares the text with the
 * row's expectation. The rows come in two groups, one for how names are spelled and one for how
 * expressions and clauses keep their Oracle meaning. Nothing is sent to a server, so a row proves
 * the wording and not the result of running it.
 */
#include "TestCatalog.h"

#include "platform/db/oracle/Translator.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::db::oracle;
using talmo::tests::testCatalog;

namespace {

// Oracle statements and the PostgreSQL the server engine sends for them.
struct ServerCase
{
    // Also the source of the test's name through RowName. googletest wants names unique within an
    // instantiation, so two rows of one group must not share this text.
    const char *why;
    const char *oracle;
    const char *server;
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ServerCase. A failing row is then shown by its reason.
void PrintTo(const ServerCase &c, std::ostream *out)
{
    *out << c.why;
}

class ServerDialect : public testing::TestWithParam<ServerCase>
{
};

TEST_P(ServerDialect, PrintsPostgreSql)
{
    // The keys are upper case although a statement writes :n and :d. With both types known,
    // s.pkg.f(:n, :d) passes $1 and $2 without a conversion around them.
    const BindTypes binds { { "N", DataType::Number }, { "D", DataType::Date } };
    EXPECT_EQ(Translator(testCatalog(), Dialect::Postgres).translate(GetParam().oracle, binds).sql,
              GetParam().server);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, ServerDialect, testing::Values(
    ServerCase{"tables, aliases and columns are the server's lower-case names, quoted",
               "select t.n from s.t t",
               "SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\""},
    ServerCase{"a per-session table is the session's temporary table",
               "select x from s.session_list",
               "SELECT \"session_list\".\"x\" AS \"X\" FROM pg_temp.session_list \"session_list\""},
    ServerCase{"a quoted mixed-case alias keeps its case",
               "select \"Tab\".n from s.t \"Tab\"",
               "SELECT \"Tab\".\"n\" AS \"N\" FROM s.t \"Tab\""},
    ServerCase{"a subquery's columns are read by the names Oracle gives them",
               "select x.n from (select t.n from s.t t) x",
               "SELECT \"x\".\"N\" AS \"N\" FROM (SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\") \"x\""},
    ServerCase{"a package's routine is schema.package__name; binds are $N",
               "select s.pkg.f(:n, :d), s.g from dual",
               "SELECT s.pkg__f($1, $2) AS \"S.PKG.F(:N,:D)\", s.g() AS \"S.G\""},
    ServerCase{"ROWID is the server's row address",
               "select rowid from s.t",
               "SELECT CAST(\"t\".ctid AS TEXT) AS \"ROWID\" FROM s.t \"t\""}
), RowName<&ServerCase::why>());

// Several rows counter a PostgreSQL default. Integer 5/2 would give 2 there, so the dividend is
// cast to numeric, and the long run of zeros in the factor widens the scale of the quotient.
// Backslash escapes in LIKE unless ESCAPE '' turns that off. JOIN binds tighter than a comma, so
// the comma list becomes CROSS JOIN and the ON condition can reach "t". In n * 2 + 1 each
// operation is wrapped by itself, the product first and then the sum.
INSTANTIATE_TEST_SUITE_P(Semantics, ServerDialect, testing::Values(
    ServerCase{"a NOT NULL column's refusal takes the column's type, as COALESCE needs one",
               "insert into s.t (k) values (:n)",
               "INSERT INTO s.t (\"k\") VALUES (coalesce($1, CAST(talmo_ora.ora_raise(1400, 'cannot insert NULL into (\"S\".\"T\".\"K\")') AS numeric)))"},
    ServerCase{"a scalar subquery stays as written: the server refuses a second row itself",
               "select (select u.v from s.u u) v from dual",
               "SELECT (SELECT \"u\".\"v\" AS \"V\" FROM s.u \"u\") AS \"V\""},
    ServerCase{"division is exact, never integer division, and kept to NUMBER's digits",
               "select 5/2 from dual",
               "SELECT talmo_ora.ora_precision(CAST(5 AS numeric) * "
               "1.000000000000000000000000000000000000000000000000000000000000 / (2)) AS \"5/2\""},
    ServerCase{"arithmetic is kept to NUMBER's digits",
               "select n * 2 + 1 from s.t",
               "SELECT talmo_ora.ora_result(talmo_ora.ora_result(\"t\".\"n\" * 2) + 1) "
               "AS \"N*2+1\" FROM s.t \"t\""},
    ServerCase{"|| reads NULL as empty and an empty result is NULL",
               "select v || 'x' from s.t",
               "SELECT NULLIF(CONCAT(\"t\".\"v\", 'x'), '') AS \"V||'X'\" FROM s.t \"t\""},
    ServerCase{"DECODE matches NULL with NULL",
               "select decode(n, null, 1, 2) from s.t",
               "SELECT CASE WHEN \"t\".\"n\" IS NOT DISTINCT FROM NULL THEN 1 ELSE 2 END AS \"DECODE(N,NULL,1,2)\" FROM s.t \"t\""},
    ServerCase{"LIKE has no escape character unless one is given",
               "select n from s.t where v like 'a\\_%'",
               "SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\" WHERE \"t\".\"v\" LIKE 'a\\_%' ESCAPE ''"},
    ServerCase{"a date literal is a timestamp",
               "select n from s.t where d >= date '2026-01-01'",
               "SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\" WHERE \"t\".\"d\" >= TIMESTAMP '2026-01-01 00:00:00'"},
    ServerCase{"a LEFT JOIN's condition may name an earlier item of the comma list",
               "select t.n from s.t t, s.u u, s.w w where w.n(+) = t.n and u.n = t.n",
               "SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\" CROSS JOIN s.u \"u\" LEFT JOIN s.w \"w\" ON \"w\".\"n\" = \"t\".\"n\" WHERE \"u\".\"n\" = \"t\".\"n\""},
    ServerCase{"runtime functions live in talmo_ora",
               "select upper(v), to_char(n, '09'), sysdate, user from s.t",
               "SELECT talmo_ora.ora_upper(\"t\".\"v\") AS \"UPPER(V)\", talmo_ora.ora_number_to_char(\"t\".\"n\", '09') AS \"TO_CHAR(N,'09')\", talmo_ora.ora_sysdate() AS \"SYSDATE\", talmo_ora.ora_user() AS \"USER\" FROM s.t \"t\""}
), RowName<&ServerCase::why>());
// clang-format on

} // namespace
