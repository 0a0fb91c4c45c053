/*
 * Runs whole statements through the Translator, with all its steps, for SQLite and for Postgres.
 * One table holds valid Oracle syntax with the exact SQL expected for each engine; the other holds
 * statements that must be refused, with the full error text. Both are parameterized tests, so a
 * row runs and fails on its own and is identified by its description. Because the whole output is
 * compared, a change to any translation step can alter many rows here.
 */
#include "TestCatalog.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/Translator.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::db::oracle;
using talmo::tests::testCatalog;

namespace {

// Valid Oracle the translator reads, and what each engine is sent for it.
struct SyntaxCase
{
    // Names the test through RowName and describes the row in failures. Test names must be unique
    // within a suite, so two rows should not share a description.
    const char *why;
    const char *oracle;
    // A table is one quoted name here, such as "S.T". A scalar subquery is wrapped in
    // ora_single_row because SQLite would otherwise quietly take the first of several rows.
    const char *sqlite;
    // The Postgres text. Tables are written as schema and name in lower case, while result columns
    // keep Oracle's upper case through quoted aliases. Scalar subqueries need no wrapper, since
    // Postgres itself raises an error for more than one row.
    const char *server;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as the struct.
// Without it, a failing row would be printed as raw bytes.
void PrintTo(const SyntaxCase &c, std::ostream *out)
{
    *out << c.why;
}

class ValidOracleSyntax : public testing::TestWithParam<SyntaxCase>
{
};

// The two literals of 'a' = 'a  ' are padded to equal length during translation, giving 'a  ' = 'a
// ' for both engines, while a column compared with a literal is left as it is. REGEXP_LIKE differs
// more: SQLite gets a function call, Postgres an operator with the match options placed in front
// of the pattern, so 'in' becomes '(?si)'.
TEST_P(ValidOracleSyntax, TranslatesForBothEngines)
{
    // Without a dialect argument the Translator writes SQLite. An OracleError is not caught here,
    // so a row that is refused fails by exception.
    EXPECT_EQ(Translator(testCatalog()).translate(GetParam().oracle, {}).sql, GetParam().sqlite);
    EXPECT_EQ(Translator(testCatalog(), Dialect::Postgres).translate(GetParam().oracle, {}).sql,
              GetParam().server);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ValidOracleSyntax, testing::Values(
    SyntaxCase{"a parenthesised expression may start with a scalar subquery",
               "select ((select 1 from dual) + 1) x from dual",
               "SELECT ora_add((SELECT ora_single_row(_SINGLE.\"1\") AS \"1\" FROM "
               "(SELECT 1 AS \"1\") _SINGLE), 1) AS \"X\"",
               "SELECT talmo_ora.ora_result((SELECT 1 AS \"1\") + 1) AS \"X\""},
    SyntaxCase{"a scalar subquery in two parentheses compared in a condition",
               "select 1 x from dual where ((select 1 from dual)) = 1",
               "SELECT 1 AS \"X\" WHERE (SELECT ora_single_row(_SINGLE.\"1\") AS \"1\" FROM "
               "(SELECT 1 AS \"1\") _SINGLE) = 1",
               "SELECT 1 AS \"X\" WHERE (SELECT 1 AS \"1\") = 1"},
    SyntaxCase{"parenthesised queries joined by UNION stay a query",
               "select y.n from ((select t.n from s.t t) union (select u.n from s.u u)) y",
               "SELECT Y.N AS \"N\" FROM (SELECT T.N AS \"N\" FROM \"S.T\" T UNION SELECT U.N AS \"N\" FROM \"S.U\" U) Y",
               "SELECT \"y\".\"N\" AS \"N\" FROM (SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\" UNION SELECT \"u\".\"n\" AS \"N\" FROM s.u \"u\") \"y\""},
    SyntaxCase{"q'[...]' keeps quotes as written",
               "select q'[it's]' x from dual",
               "SELECT 'it''s' AS \"X\"",
               "SELECT 'it''s' AS \"X\""},
    SyntaxCase{"q' closes brackets {...}, (...), <...> with their pair",
               "select q'{a}b}' x, Q'(c)' y, q'<d>' z from dual",
               "SELECT 'a}b' AS \"X\", 'c' AS \"Y\", 'd' AS \"Z\"",
               "SELECT 'a}b' AS \"X\", 'c' AS \"Y\", 'd' AS \"Z\""},
    SyntaxCase{"q' with any other delimiter closes with the same character",
               "select q'!it's!' x, q'#a#' y from dual",
               "SELECT 'it''s' AS \"X\", 'a' AS \"Y\"",
               "SELECT 'it''s' AS \"X\", 'a' AS \"Y\""},
    SyntaxCase{"N'...' and NQ'...' are text literals",
               "select n'ação' x, N'b' y, nq'[it's]' z from dual",
               "SELECT 'ação' AS \"X\", 'b' AS \"Y\", 'it''s' AS \"Z\"",
               "SELECT 'ação' AS \"X\", 'b' AS \"Y\", 'it''s' AS \"Z\""},
    SyntaxCase{"REGEXP_LIKE is a condition",
               "select t.n from s.t t where regexp_like(t.v, '^a[0-9]+$')",
               "SELECT T.N AS \"N\" FROM \"S.T\" T WHERE ora_regexp_like(T.V, '^a[0-9]+$')",
               "SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\" WHERE (\"t\".\"v\" ~ ('(?pc)' || '^a[0-9]+$'))"},
    SyntaxCase{"REGEXP_LIKE with a match parameter, negated",
               "select t.n from s.t t where not regexp_like(t.v, 'a.b', 'in')",
               "SELECT T.N AS \"N\" FROM \"S.T\" T WHERE NOT ora_regexp_like(T.V, 'a.b', 'in')",
               "SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\" WHERE NOT (\"t\".\"v\" ~ ('(?si)' || 'a.b'))"},
    SyntaxCase{"two text literals compare blank-padded",
               "select 1 x from dual where 'a' = 'a  '",
               "SELECT 1 AS \"X\" WHERE 'a  ' = 'a  '",
               "SELECT 1 AS \"X\" WHERE 'a  ' = 'a  '"},
    SyntaxCase{"a column compared with a literal is not padded",
               "select t.n from s.t t where t.v = 'a  '",
               "SELECT T.N AS \"N\" FROM \"S.T\" T WHERE T.V = 'a  '",
               "SELECT \"t\".\"n\" AS \"N\" FROM s.t \"t\" WHERE \"t\".\"v\" = 'a  '"}
), RowName<&SyntaxCase::why>());
// clang-format on

struct RefusalCase
{
    const char *why;
    const char *oracle;
    // The complete message and not just the code, because many refusals share ORA-03001 and differ
    // only in the feature they name.
    const char *error;
};

// A separate overload is needed because the two row structs are unrelated types.
void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.why;
}

class OracleRefusals : public testing::TestWithParam<RefusalCase>
{
};

// Similar mistakes can need different errors. ":=" inside a block is reported as an unsupported
// assignment, but in a query it is an invalid character. Likewise, an unknown match letter raises
// ORA-01760, while a match parameter given as a bind raises ORA-03001, since its letters are not
// known at translation time.
TEST_P(OracleRefusals, NameWhatIsMissingOrWrong)
{
    // Stays in place when nothing is raised, so a statement that is wrongly accepted shows up as a
    // readable mismatch.
    std::string error = "no error";
    try {
        // Refusals are checked only with the default dialect; the Postgres side is not exercised
        // by this table.
        Translator(testCatalog()).translate(GetParam().oracle, {});
    } catch (const OracleError &e) {
        error = e.what();
    }
    EXPECT_EQ(error, GetParam().error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, OracleRefusals, testing::Values(
    RefusalCase{"an assignment in a block",
                "begin x := 1; end;",
                "ORA-03001: unimplemented feature: PL/SQL assignment"},
    RefusalCase{"an assignment to a bind in a block",
                "begin :x := 1; end;",
                "ORA-03001: unimplemented feature: PL/SQL assignment"},
    RefusalCase{"a named argument in a procedure call",
                "begin talmo.pkg_talmo.set_empresa(p_empresa => 1); end;",
                "ORA-03001: unimplemented feature: named arguments (=>) in routine calls"},
    RefusalCase{"a named argument in a function call",
                "select talmo.pkg_erro.mensagem_erro(p_codigo => 'x') from dual",
                "ORA-03001: unimplemented feature: named arguments (=>) in routine calls"},
    RefusalCase{"the assignment symbol := outside PL/SQL is no token",
                "select 1 from dual where 1 := 1",
                "ORA-00911: invalid character: :="},
    RefusalCase{"REGEXP_LIKE's match parameter as a bind",
                "select t.n from s.t t where regexp_like(t.v, 'a', :m)",
                "ORA-03001: unimplemented feature: REGEXP_LIKE with a match parameter that is not a text literal"},
    RefusalCase{"a match parameter letter Oracle does not know",
                "select t.n from s.t t where regexp_like(t.v, 'a', 'z')",
                "ORA-01760: illegal argument for function"},
    RefusalCase{"REGEXP_LIKE with one argument",
                "select t.n from s.t t where regexp_like(t.v)",
                "ORA-00938: not enough arguments for function"},
    RefusalCase{"REGEXP_LIKE with four arguments",
                "select t.n from s.t t where regexp_like(t.v, 'a', 'i', 1)",
                "ORA-00939: too many arguments for function"},
    RefusalCase{"q' with a blank for delimiter",
                "select q' a ' from dual",
                "ORA-00911: invalid character: chr(32)"},
    RefusalCase{"a column an inline view exposes twice",
                "select x from (select 1 x, 2 x from dual)",
                "ORA-00918: column ambiguously defined"},
    RefusalCase{"a column of two inline views",
                "select n from (select t.n from s.t t), (select u.n from s.u u)",
                "ORA-00918: column ambiguously defined"},
    RefusalCase{"q'[ without its closing ]'",
                "select q'[abc' from dual",
                "ORA-01756: quoted string not properly terminated"}
), RowName<&RefusalCase::why>());
// clang-format on

} // namespace
