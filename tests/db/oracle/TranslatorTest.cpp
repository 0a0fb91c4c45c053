/*
 * Exercises the whole Translator with its default dialect, from Oracle text to the printed SQL,
 * the result columns, the bind order and the steps of a block. The translate() helper runs one
 * statement over testCatalog(), and errorOf() turns a refusal into its message so that tests can
 * compare it. Further tests cover isSetRole() and bindNames(), which work on the raw text without
 * a catalog. The last test only asks that a broad list of statements is accepted and does not look
 * at the output.
 */
#include "TestCatalog.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/Translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::db::oracle;
using talmo::tests::testCatalog;

namespace {

// Binds default to none, which leaves each bind untyped; the translator then converts it where the
// context asks for a type.
Translation translate(const std::string &sql, const BindTypes &binds = {})
{
    return Translator(testCatalog()).translate(sql, binds);
}

// An empty result means that the statement was accepted. Only OracleError is caught, so another
// kind of exception escapes and fails the test by itself.
std::string errorOf(const std::string &sql)
{
    try {
        translate(sql);
    } catch (const OracleError &error) {
        return error.what();
    }
    return {};
}

} // namespace

// Follows one statement through all the stages. The table has no alias, so its own name serves as
// one, and schema and table are joined into a single quoted identifier.
TEST(Translator, TranslatesALookupStatementEndToEnd)
{
    // The comment, the uneven blanks and the mixed case must all vanish, while the quoted aliases
    // keep their accents and case.
    const Translation t = translate(
        "SELECT /* PRG # 4764*/ descricao \"Descrição\",        codigo_objeto_custo \"Código\""
        "   FROM TALMO_GER.objeto_custo  Where ativo = 1");
    EXPECT_EQ(t.kind, Translation::Kind::Select);
    EXPECT_EQ(t.sql,
              "SELECT OBJETO_CUSTO.DESCRICAO AS \"Descrição\", "
              "OBJETO_CUSTO.CODIGO_OBJETO_CUSTO AS \"Código\" "
              "FROM \"TALMO_GER.OBJETO_CUSTO\" OBJETO_CUSTO WHERE OBJETO_CUSTO.ATIVO = 1");
    // ASSERT rather than EXPECT, because the lines below index into the vector and must not run if
    // the count is wrong.
    ASSERT_EQ(t.columns.size(), 2u);
    EXPECT_EQ(t.columns[0].name, "Descrição");
    EXPECT_EQ(t.columns[0].type, DataType::Varchar2);
    EXPECT_EQ(t.columns[1].name, "Código");
    EXPECT_EQ(t.columns[1].type, DataType::Number);
    EXPECT_TRUE(t.binds.empty());
}

// The outer query sees only the subquery's aliases, so the type of "Código" has to travel out from
// T.N for the conversion to be added.
TEST(Translator, SearchesANumberColumnOfAWrappedLookupAsText)
{
    // Upper() takes text and "Código" is a number, so ora_number_to_char goes inside ora_upper.
    // The unnamed subquery receives the alias _1, and ORDER BY "Descrição" becomes position 1
    // because it names the first result column.
    const Translation t = translate("SELECT * FROM (\nSELECT v \"Descrição\", n \"Código\" "
                                    "FROM s.t\n)\n/* Clausula WHERE */\nWHERE Upper(\"Código\") "
                                    "LIKE '1%' \n/* Clausula ORDER BY */\nORDER BY \"Descrição\"");
    EXPECT_EQ(t.sql,
              "SELECT _1.\"Descrição\" AS \"Descrição\", _1.\"Código\" AS \"Código\" "
              "FROM (SELECT T.V AS \"Descrição\", T.N AS \"Código\" FROM \"S.T\" T) _1 "
              "WHERE ora_upper(ora_number_to_char(_1.\"Código\")) LIKE '1%' "
              "ORDER BY 1 NULLS LAST");
}

// Slots are numbered by first appearance, and binds lists the upper-case names in slot order, so a
// caller can supply the values by index.
TEST(Translator, GivesEachBindNameOneSlotRegardlessOfCase)
{
    // The bind called 1 is a name and not a position: it comes third and gets ?3. Both spellings
    // of data_base share ?1. DUAL needs no table, so the FROM clause disappears.
    const Translation t = translate("select :data_base a, :DATA_BASE b, :x c, :1 d from dual");
    EXPECT_EQ(t.sql, "SELECT ?1 AS \"A\", ?1 AS \"B\", ?2 AS \"C\", ?3 AS \"D\"");
    EXPECT_EQ(t.binds, (std::vector<std::string> { "DATA_BASE", "X", "1" }));
}

// Each kind of expression has its own source for the type: the caller's binds, a built-in
// function, arithmetic, or the routine's return type in the catalog.
TEST(Translator, TypesResultColumnsHoweverComputed)
{
    const Translation t
        = translate("select :data_inicial data_inicial, trunc(t.d) dia, null nada, t.n + 1, s.g g "
                    "from s.t t",
                    { { "DATA_INICIAL", DataType::Date } });
    ASSERT_EQ(t.columns.size(), 5u);
    EXPECT_EQ(t.columns[0].name, "DATA_INICIAL");
    EXPECT_EQ(t.columns[0].type, DataType::Date);
    EXPECT_EQ(t.columns[1].type, DataType::Date);
    // A bare NULL has no type of its own and is reported as Varchar2.
    EXPECT_EQ(t.columns[2].type, DataType::Varchar2);
    EXPECT_EQ(t.columns[3].name, "T.N+1");
    EXPECT_EQ(t.columns[3].type, DataType::Number);
    // s.g has neither parentheses nor a table S in the FROM clause, so it is resolved as the
    // function G.
    EXPECT_EQ(t.columns[4].type, DataType::Varchar2);
}

// A union takes its column names and types from the first branch. The second branch still gets its
// own aliases, "(0)" and "'< TODAS >'", but nothing outside refers to them.
TEST(Translator, TranslatesTheCompanyList)
{
    // Covers a star over an unnamed union, expanded into both columns of _1. The chain of ||
    // operators becomes a single ora_concat call, with the number converted inside it, and order
    // by razao_social becomes position 2.
    const Translation t = translate(
        "select /* PRG # 4764*/\n       *\nfrom(\n    select codigo_empresa,\n"
        "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
        "      from talmo_fis.empresa\n"
        "     where empresa.codigo_empresa IN (select x.codigo_empresa from "
        "talmo.empresas_permitidas x)\n    union all\n    select (0),\n       '< Todas >'\n"
        "      from dual\n)order by razao_social");
    EXPECT_EQ(t.sql,
              "SELECT _1.CODIGO_EMPRESA AS \"CODIGO_EMPRESA\", _1.RAZAO_SOCIAL AS "
              "\"RAZAO_SOCIAL\" FROM (SELECT EMPRESA.CODIGO_EMPRESA AS \"CODIGO_EMPRESA\", "
              "ora_concat('(', ora_number_to_char(EMPRESA.CODIGO_EMPRESA, '09'), ') ', "
              "EMPRESA.RAZAO_SOCIAL) AS \"RAZAO_SOCIAL\" FROM \"TALMO_FIS.EMPRESA\" EMPRESA "
              "WHERE EMPRESA.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA AS \"CODIGO_EMPRESA\" "
              "FROM \"TALMO.EMPRESAS_PERMITIDAS\" X) UNION ALL SELECT 0 AS \"(0)\", "
              "'< Todas >' AS \"'< TODAS >'\") _1 ORDER BY 2 NULLS LAST");
    ASSERT_EQ(t.columns.size(), 2u);
    EXPECT_EQ(t.columns[0].name, "CODIGO_EMPRESA");
    EXPECT_EQ(t.columns[0].type, DataType::Number);
    EXPECT_EQ(t.columns[1].type, DataType::Varchar2);
}

// Checks insert, delete and update. Besides the session prefix for per-session tables, it shows
// the conversions that Oracle would make implicitly written out as calls.
TEST(Translator, TranslatesDmlIntoSessionTables)
{
    // DADOS is bound as text but goes into a DATE column, so ?2 is wrapped in ora_to_date. CHAVE
    // already has the column's type and stays a plain ?1.
    const Translation insert
        = translate("INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , \nDATA )\nVALUES ( :CHAVE , :DADOS )",
                    { { "CHAVE", DataType::Number }, { "DADOS", DataType::Varchar2 } });
    EXPECT_EQ(insert.kind, Translation::Kind::Insert);
    EXPECT_EQ(insert.sql,
              "INSERT INTO session.\"TALMO.CLAUSULA_IN\" (CHAVE, DATA) "
              "VALUES (?1, ora_to_date(?2))");
    EXPECT_EQ(insert.binds, (std::vector<std::string> { "CHAVE", "DADOS" }));

    // Oracle lets DELETE omit FROM; the output always has it, and an alias that qualifies the
    // condition.
    const Translation remove = translate("delete talmo.talmo_session where name like '*BDE*%'");
    EXPECT_EQ(remove.kind, Translation::Kind::Delete);
    EXPECT_EQ(remove.sql,
              "DELETE FROM session.\"TALMO.TALMO_SESSION\" AS TALMO_SESSION "
              "WHERE TALMO_SESSION.NAME LIKE '*BDE*%'");

    // :k has no declared type, so it is converted to suit K, the number it is compared with. The
    // assigned column V is printed without the alias.
    const Translation update = translate("update s.t x set v = x.n || 'a' where x.k = :k");
    EXPECT_EQ(update.kind, Translation::Kind::Update);
    EXPECT_EQ(update.sql,
              "UPDATE \"S.T\" AS X SET V = ora_concat(ora_number_to_char(X.N), 'a') "
              "WHERE X.K = ora_to_number(?1)");
}

// A block yields one step per call or statement, in source order. A call step carries a routine
// and its arguments, and an SQL step carries a nested Translation.
TEST(Translator, TranslatesBlocksIntoSteps)
{
    const Translation nls = translate("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(nls.kind, Translation::Kind::Block);
    ASSERT_EQ(nls.steps.size(), 1u);
    // Stops the test before the pointer is followed in the next lines.
    ASSERT_NE(nls.steps[0].routine, nullptr);
    EXPECT_EQ(nls.steps[0].routine->qualifiedName(), "TALMO.SET_NLS_PARAMETERS");
    // With no arguments there is nothing to evaluate, so the text is empty and not a bare SELECT.
    EXPECT_EQ(nls.steps[0].argumentsSql, "");

    // Arguments are computed by a SELECT of their own, with their own bind list:
    // SET_EMPRESA(:empresa) gives SELECT ?1 and the name EMPRESA.
    const Translation company = translate("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:empresa); END;",
                                          { { "EMPRESA", DataType::Number } });
    ASSERT_EQ(company.steps.size(), 1u);
    EXPECT_EQ(company.steps[0].routine->name, "SET_EMPRESA");
    EXPECT_EQ(company.steps[0].argumentsSql, "SELECT ?1");
    EXPECT_EQ(company.steps[0].binds, std::vector<std::string> { "EMPRESA" });

    // The null statement produces no step, so three statements give two steps. :x is untyped and P
    // expects a number, hence the conversion. Empty parentheses after q are accepted as well.
    const Translation untyped = translate("begin s.pkg.p(:x); s.pkg.q(); null; end;");
    ASSERT_EQ(untyped.steps.size(), 2u);
    EXPECT_EQ(untyped.steps[0].argumentsSql, "SELECT ora_to_number(?1)");
    EXPECT_EQ(untyped.steps[1].routine->name, "Q");

    // Mixes a call with a DELETE that has neither FROM nor WHERE. The second step is reached
    // through statement, which is checked for null first.
    const Translation reset
        = translate("BEGIN  TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                    "TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    ASSERT_EQ(reset.steps.size(), 2u);
    EXPECT_EQ(reset.steps[0].routine->name, "ZERA_INCONSISTENCIA");
    ASSERT_NE(reset.steps[1].statement, nullptr);
    EXPECT_EQ(reset.steps[1].statement->kind, Translation::Kind::Delete);
    EXPECT_EQ(reset.steps[1].statement->sql,
              "DELETE FROM \"TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO\" AS "
              "INCONSISTENCIA_CONTABILIZACAO");
}

// WORK is optional in Oracle and makes no difference to the kind.
TEST(Translator, ReadsCommitAndRollback)
{
    EXPECT_EQ(translate("COMMIT").kind, Translation::Kind::Commit);
    EXPECT_EQ(translate("commit work").kind, Translation::Kind::Commit);
    EXPECT_EQ(translate("ROLLBACK WORK").kind, Translation::Kind::Rollback);
}

// The role is folded to upper case like an identifier, but the password keeps the text as written,
// even when it begins with a digit. Quotes around a password delimit it and are not part of it.
TEST(Translator, ReadsSetRoleWithItsPassword)
{
    const Translation t = translate("SET ROLE talmo_user IDENTIFIED BY 7SECRETPASSWORD9");
    EXPECT_EQ(t.kind, Translation::Kind::SetRole);
    EXPECT_EQ(t.role, "TALMO_USER");
    EXPECT_EQ(t.password, "7SECRETPASSWORD9");
    // No SQL text is produced, so the role and the password are available only through their own
    // fields.
    EXPECT_TRUE(t.sql.empty());
    EXPECT_EQ(translate("set role \"Mixed\" identified by \"pass word\"").password, "pass word");
}

// Error messages may end up in logs or on screen, so a refused SET ROLE must be described without
// quoting any of it.
TEST(Translator, NeverEchoesTheTextOfABadSetRole)
{
    const char *secret = "S3CR3TPW";
    // The malformed rows put the secret in different places: before trailing text, where BY is
    // expected, next to a stray character, in the role's position and inside single quotes. The
    // last row has no secret and only checks that a bare SET ROLE is refused.
    const std::string texts[] = {
        std::string("SET ROLE TALMO_USER IDENTIFIED BY ") + secret + " extra",
        std::string("SET ROLE TALMO_USER IDENTIFIED ") + secret,
        std::string("SET ROLE TALMO_USER IDENTIFIED BY ") + secret + "@x",
        std::string("SET ROLE ") + secret + "!",
        std::string("SET ROLE TALMO_USER IDENTIFIED BY '") + secret + "'",
        "SET ROLE",
    };
    // SCOPED_TRACE is not used here, since it would print the whole statement when a check fails.
    for (const std::string &text : texts) {
        const std::string message = errorOf(text);
        EXPECT_FALSE(message.empty()) << "accepted a malformed SET ROLE";
        EXPECT_EQ(message.find(secret), std::string::npos) << message;
        // Even malformed text must be recognised as SET ROLE, so that a caller can tell it apart
        // before translating it.
        EXPECT_TRUE(isSetRole(text));
        // No part of the statement may be reported as a bind name either.
        EXPECT_TRUE(bindNames(text).empty());
    }
}

// Recognition works on whole words after leading blanks and comments. SET ROLES therefore does not
// match, nor do the words inside a literal, and empty text gives false.
TEST(Translator, RecognisesSetRoleStatements)
{
    EXPECT_TRUE(isSetRole("  /* c */ set\n role x identified by y"));
    EXPECT_TRUE(isSetRole("-- c\nSET ROLE"));
    EXPECT_FALSE(isSetRole("SET ROLES x"));
    EXPECT_FALSE(isSetRole("select 'SET ROLE' from dual"));
    EXPECT_FALSE(isSetRole(""));
}

// Unlike Translation::binds, which is in upper case, this list keeps the spelling of the first
// appearance: :B stays "B", and the later :A adds nothing to "a".
TEST(Translator, ListsBindNamesOnceInOrderOfAppearance)
{
    // Colons inside literals and in both comment styles are skipped, so c, d and e are missing
    // from the list.
    EXPECT_EQ(bindNames("select :a, :B, :A, ':c' from dual -- :d\n where x = :1 /* :e */ "
                        "and y = :data_base or z = :DATA_BASE"),
              (std::vector<std::string> { "a", "B", "1", "data_base" }));
    // An unterminated literal runs to the end of the text: :b is swallowed by it, while :a before
    // it is still listed and no error is raised.
    EXPECT_EQ(bindNames("select :a from dual where 'open :b"), std::vector<std::string> { "a" });
    EXPECT_TRUE(bindNames("").empty());
}

// A wide net for the grammar and the analysis. It catches a construct that stops being accepted,
// while the other tests pin the output.
TEST(Translator, AcceptsOracleStatementsOfEveryKind)
{
    // The rows include less common Oracle spellings: unique for distinct, minus, ^= for not equal,
    // a parenthesised union branch, rowid, and a label after the closing end of a block.
    const char *statements[] = {
        "select upper(t.v), count(*) from s.t t group by upper(t.v) having count(*) > 1",
        "select t.v || 'x', max(t.d) from s.t t group by t.v order by max(t.d) desc",
        "select t.n from s.t t where t.n > (select avg(u.n) from s.u u where u.v = t.v)",
        "select distinct t.v from s.t t order by t.v",
        "select unique t.v from s.t t order by 1",
        "select all t.v from s.t t",
        "select t.* , u.n from s.t t, s.u u where u.n(+) = t.n",
        "(select t.n from s.t t) union (select u.n from s.u u) order by 1",
        "select t.n from s.t t minus select u.n from s.u u intersect select w.n from s.w w",
        "select x.n from (select t.n from s.t t union all (select u.n from s.u u)) x",
        "select * from s.t t where not exists (select null from s.u u where u.n = t.n)",
        "select case when t.n between 1 and 2 then 'a' when t.v not like 'b%' then 'b' end "
        "from s.t t where t.v not in ('a', 'b') and t.d is not null",
        "select -t.n, +t.n, t.n - -1, 1.5e3, .5 from s.t t where t.n != 1 and t.n ^= 2",
        "select t.n \"Número\", t.v as \"Texto\", t.d data from s.t t",
        "select to_char(sysdate, 'DD/MM/YYYY HH24:MI:SS') from dual",
        "select t.n from s.t t where t.d = trunc(sysdate) and t.v like 'a\\_%' escape '\\'",
        "insert into s.u select * from s.u",
        "insert into s.w (n) values ((select max(t.n) from s.t t))",
        "update s.t set v = (select u.v from s.u u where u.n = t.n) where exists "
        "(select 1 from s.u u where u.n = t.n)",
        "delete from s.t x where x.rowid = :r",
        "BEGIN s.pkg.p(1); s.pkg.q; COMMIT; END;",
        "begin insert into s.w (n, v) values (:n, :v); update s.w set v = 'x'; end label;",
    };
    for (const char *sql : statements) {
        // Names the statement in a failure, because the loop shares one check.
        SCOPED_TRACE(sql);
        // Comparing with an empty string, and not just testing for one, makes a failure print the
        // Oracle message.
        EXPECT_EQ(errorOf(sql), "");
    }
}
