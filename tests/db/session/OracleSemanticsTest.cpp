/*
 * Runs Oracle SQL on the selected engine and compares the rows, error codes and column types with
 * the expected ones. Tables of cases drive the parameterised fixtures, which check either the text
 * from rows() or the number from errorCode(). One fixture repeats the row check after switching
 * the session to Brazilian formats. The plain tests at the end work on cursors, typed values and
 * bound parameters directly. The fixtures get their session in SetUp(), so a test body can use it
 * at once unless SetUp() skipped the test.
 */
#include "OnSelectedEngine.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace platform::db::session::test {
namespace {

// Oracle statements with the rows Oracle gives for them, run through the translator and the
// engine against TestDatabase's tables, on either engine (the server variant runs them there).
struct QueryCase
{
    // Goes to RowName to name the case and to PrintTo for failure messages, so it has to tell the
    // cases of a table apart.
    const char *why;
    const char *sql;
    // Columns are separated by | and rows by a semicolon, with a null written as NULL:
    // '1|50;2|NULL' is two rows of two columns. An empty text means no rows, as for a block that
    // only calls a procedure.
    const char *rows;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// QueryCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const QueryCase &c, std::ostream *out)
{
    *out << c.why;
}

class OracleSemantics : public OnSelectedEngine<testing::TestWithParam<QueryCase>>
{
};

// The three (+) cases differ only in where c.valor > 60 applies. Unmarked, it filters after the
// join and drops person 2, whose valor is NULL there, leaving '1;3'. Marked, it only limits which
// accounts match, so person 2 stays as '2|NULL'. In the NOT REGEXP_LIKE case 10.5 contains a 5, 30
// does not, and the null valor makes the condition unknown, so only id 3 is left.
TEST_P(OracleSemantics, GivesOraclesRows)
{
    // The ROUND cases need decimal arithmetic: as doubles 2.675 and 1.005 lie slightly below the
    // value written and would round to 2.67 and 1.00. The mask '09' is three characters wide, one
    // for the sign and two digits, hence ' 05', '-05' and '###' for 123, which does not fit.
    EXPECT_EQ(rows(*session, GetParam().sql), GetParam().rows) << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(American, OracleSemantics, testing::Values(
    QueryCase{"an outer join (+) keeps rows without a match",
              "select a.id, c.valor from talmo.pessoa a, talmo.conta c "
              "where c.pessoa_id(+) = a.id order by a.id, c.valor",
              "1|50;1|100;2|NULL;3|70"},
    QueryCase{"a predicate not marked (+) filters after the join",
              "select a.id from talmo.pessoa a, talmo.conta c "
              "where c.pessoa_id(+) = a.id and c.valor > 60 order by a.id",
              "1;3"},
    QueryCase{"a predicate marked (+) is part of the join",
              "select a.id, c.valor from talmo.pessoa a, talmo.conta c "
              "where c.pessoa_id(+) = a.id and c.valor(+) > 60 order by a.id",
              "1|100;2|NULL;3|70"},
    QueryCase{"DECODE matches NULL with NULL",
              "select decode(null, null, 'igual', 'diferente') from dual", "igual"},
    QueryCase{"DECODE over a column",
              "select decode(valor, null, 'sem', 'com') from talmo.pessoa order by id",
              "com;sem;com"},
    QueryCase{"NVL", "select nvl(valor, -1) from talmo.pessoa order by id", "10.5;-1;30"},
    QueryCase{"the empty text '' is NULL", "select count(*) from dual where '' is null", "1"},
    QueryCase{"concatenation (||) reads NULL as empty",
              "select 'a' || null || 'b', null || null from dual", "ab|NULL"},
    QueryCase{"ascending puts NULLs last", "select valor from talmo.pessoa order by valor",
              "10.5;30;NULL"},
    QueryCase{"descending puts NULLs first",
              "select valor from talmo.pessoa order by valor desc", "NULL;30;10.5"},
    QueryCase{"LIKE is case sensitive",
              "select nome from talmo.pessoa where nome like 'A%' order by id", "Ana"},
    QueryCase{"UPPER and LOWER of accented letters",
              "select upper('ação'), lower('ÉÇÃ') from dual", "AÇÃO|éçã"},
    QueryCase{"TO_CHAR's sign blank and overflow",
              "select to_char(5, '09'), to_char(-5, '09'), to_char(123, '09') from dual",
              " 05|-05|###"},
    QueryCase{"a company label as the filter screen builds it",
              "select '(' || to_char(id, '09') || ') ' || nome from talmo.pessoa where id = 1",
              "( 01) Ana"},
    QueryCase{"ROUND is decimal-correct, half away from zero",
              "select round(2.675, 2), round(1.005, 2), round(-2.5) from dual", "2.68|1.01|-3"},
    QueryCase{"division is real", "select 5/2 from dual", "2.5"},
    QueryCase{"a number as text", "select 5 || '' from dual", "5"},
    QueryCase{"TO_DATE and TO_CHAR of a date",
              "select to_char(to_date('15/01/2024', 'DD/MM/YYYY'), 'YYYY-MM-DD') from dual",
              "2024-01-15"},
    QueryCase{"TRUNC of a date is its day",
              "select trunc(nascimento) from talmo.pessoa where id = 3", "1985-12-01 00:00:00"},
    QueryCase{"ROUND of a date goes to the nearest day",
              "select round(to_date('15/01/2024 13:00', 'DD/MM/YYYY HH24:MI')) from dual",
              "2024-01-16 00:00:00"},
    QueryCase{"TRUNC of a number goes toward zero",
              "select trunc(2.679, 2), trunc(-2.5) from dual", "2.67|-2"},
    QueryCase{"a list with a literal row, ordered by its text",
              "select * from( select id, '('||to_char(id,'09')||') '||nome razao_social "
              "from talmo.pessoa where pessoa.id IN (select c.pessoa_id from talmo.conta c) "
              "union all select (0), '< Todas >' from dual )order by razao_social",
              "1|( 01) Ana;3|( 03) Bruno;0|< Todas >"},
    QueryCase{"SUM is decimal-exact",
              "select sum(v) from (select 0.1 v from dual union all select 0.2 from dual)",
              ".3"},
    QueryCase{"SUBSTR and LENGTH count characters",
              "select substr('ação', 2, 2), length('ação') from dual", "çã|4"},
    QueryCase{"date literals and BETWEEN",
              "select count(*) from talmo.pessoa "
              "where nascimento between date '1985-12-01' and date '1990-05-14'",
              "1"},
    QueryCase{"text compared with a number becomes a number",
              "select id from talmo.pessoa where valor = '30'", "3"},
    QueryCase{"a package function over a column",
              "select talmo.pkg_teste.dobro(valor) from talmo.pessoa order by id", "21;NULL;60"},
    QueryCase{"a package function with side effects once per row",
              "select talmo.pkg_teste.conta(n) from talmo.numeros where n <= 3 order by n",
              "1;2;3"},
    QueryCase{"a package procedure in a block, its arguments converted",
              "begin talmo.pkg_teste.registra('7', 'texto', date '2024-01-15'); end;", ""}),
    RowName<&QueryCase::why>());
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(ValidSyntax, OracleSemantics, testing::Values(
    QueryCase{"a parenthesised expression may start with a scalar subquery",
              "select ((select 1 from dual) + 1) from dual", "2"},
    QueryCase{"q'[...]' keeps a quote as written",
              "select q'[it's]' from dual", "it's"},
    QueryCase{"q' with its paired or repeated delimiters",
              "select q'{a'b}', q'(c)', q'<d>', q'!e'f!' from dual", "a'b|c|d|e'f"},
    QueryCase{"N'...' and NQ'...' are text",
              "select n'ação', nq'[x'y]' from dual", "ação|x'y"},
    QueryCase{"REGEXP_LIKE selects the matching rows",
              "select nome from talmo.pessoa where regexp_like(nome, '^[AB][a-z]+$') order by id",
              "Ana;Bruno"},
    QueryCase{"REGEXP_LIKE ignores case under 'i'",
              "select nome from talmo.pessoa where regexp_like(nome, '^a', 'i') order by id",
              "Ana;alberto"},
    QueryCase{"NOT REGEXP_LIKE of a NULL source gives no row",
              "select id from talmo.pessoa where not regexp_like(valor, '5') order by id", "3"},
    QueryCase{"REGEXP_LIKE with a NULL pattern gives no row",
              "select count(*) from dual where regexp_like('a', '') or not regexp_like('a', null)",
              "0"},
    QueryCase{"REGEXP_LIKE reads characters, not bytes",
              "select count(*) from dual where regexp_like('ação', '^a..o$')", "1"},
    QueryCase{"REGEXP_LIKE knows POSIX classes",
              "select count(*) from dual where regexp_like('abc123', '^[[:alpha:]]+[[:digit:]]+$')",
              "1"},
    QueryCase{"a dot stops at a line break unless 'n'",
              "select count(*) from dual where regexp_like('a\nb', 'a.b')", "0"},
    QueryCase{"a dot takes a line break under 'n'",
              "select count(*) from dual where regexp_like('a\nb', 'a.b', 'n')", "1"},
    QueryCase{"anchors (^, $) mark each line under 'm'",
              "select count(*) from dual where regexp_like('a\nb', '^b$', 'm')", "1"},
    QueryCase{"anchors (^, $) mark the whole text by default",
              "select count(*) from dual where regexp_like('a\nb', '^b$')", "0"},
    QueryCase{"two text literals compare blank-padded",
              "select count(*) from dual where 'a' = 'a  '", "1"},
    QueryCase{"blank-padded literals are equal, neither greater",
              "select count(*) from dual where 'a ' > 'a'", "0"},
    QueryCase{"a VARCHAR2 column against a literal is not padded",
              "select count(*) from talmo.pessoa where nome = 'Ana '", "0"}),
    RowName<&QueryCase::why>());
// clang-format on

// Statements as deep or as long as real ones get, built by repetition.
std::string nestedInlineViews(int depth)
{
    // For depth 1 the result is 'select v.id from (select v.id from talmo.pessoa v) v where v.id =
    // 2'. Each level reuses the alias v, so v.id has to resolve to the nearest one.
    std::string sql = "select v.id from ";
    for (int i = 0; i < depth; ++i)
        sql += "(select v.id from ";
    sql += "talmo.pessoa v";
    // Closes as many views as the loop above opened; the two loops must run the same number of
    // times.
    for (int i = 0; i < depth; ++i)
        sql += ") v";
    return sql + " where v.id = 2";
}

std::string nestedSubqueries(int depth)
{
    // For depth 1 the result is 'select count(*) from dual where 1 in (select 1 from dual where 1
    // in (1))'. The condition holds at each level, so the count is 1 at any depth.
    std::string sql = "select count(*) from dual where 1 in ";
    for (int i = 0; i < depth; ++i)
        sql += "(select 1 from dual where 1 in ";
    sql += "(1)";
    // The innermost (1) closes itself, which leaves one parenthesis per level. The depth must not
    // be negative: the cast would turn it into a huge count and the string's constructor would
    // throw.
    return sql + std::string(static_cast<std::size_t>(depth), ')');
}

std::string concatenation(int terms)
{
    std::string sql = "select length('a'";
    // Starts at 1 because the first 'a' is already in the text. Three terms give length('a' || 'a'
    // || 'a'), so the row expected is the number of terms itself.
    for (int i = 1; i < terms; ++i)
        sql += " || 'a'";
    return sql + ") from dual";
}

struct DeepCase
{
    const char *why;
    // Owns its text, unlike the literal pointers of QueryCase: the builders return temporary
    // strings, and a pointer into one would dangle once the table is made.
    std::string sql;
    const char *rows;
};

void PrintTo(const DeepCase &c, std::ostream *out)
{
    *out << c.why;
}

class DeepStatements : public OnSelectedEngine<testing::TestWithParam<DeepCase>>
{
};

TEST_P(DeepStatements, GiveOraclesRows)
{
    // A failure shows the case's why but not its SQL; the concatenation alone is some 3,500
    // characters long.
    EXPECT_EQ(rows(*session, GetParam().sql), GetParam().rows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DeepStatements, testing::Values(
    DeepCase{"30 nested inline views", nestedInlineViews(30), "2"},
    DeepCase{"30 nested subqueries", nestedSubqueries(30), "1"},
    DeepCase{"500 terms in one concatenation", concatenation(500), "500"}),
    RowName<&DeepCase::why>());
// clang-format on

struct NamedErrorCase
{
    const char *why;
    const char *sql;
    // The number of the ORA- message without its leading zeros: 918 stands for ORA-00918.
    int code;
};

void PrintTo(const NamedErrorCase &c, std::ostream *out)
{
    *out << c.why;
}

class OracleRefusals : public OnSelectedEngine<testing::TestWithParam<NamedErrorCase>>
{
};

// 3001 is ORA-03001, unimplemented feature. The assignment and the named argument are expected to
// be refused with it instead of being run.
TEST_P(OracleRefusals, RaiseOraclesCode)
{
    // rows() runs inside the lambda, so an error counts whether it comes when the statement is
    // executed or while its rows are read.
    EXPECT_EQ(errorCode([&] { rows(*session, GetParam().sql); }), GetParam().code)
        << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, OracleRefusals, testing::Values(
    NamedErrorCase{"a column two inline views expose", "select id from talmo.pessoa a, talmo.conta c", 918},
    NamedErrorCase{"a column a view exposes twice",
                   "select x from (select 1 x, 2 x from dual)", 918},
    NamedErrorCase{"an assignment in a block", "begin x := 1; end;", 3001},
    NamedErrorCase{"a named argument in a procedure call",
                   "begin talmo.pkg_teste.registra(n => 1, texto => 'a', data => sysdate); end;",
                   3001},
    NamedErrorCase{"a match parameter Oracle does not know",
                   "select count(*) from dual where regexp_like('a', 'a', 'q')", 1760}),
    RowName<&NamedErrorCase::why>());
// clang-format on

class BrazilianSession : public OracleSemantics
{
protected:
    void SetUp() override
    {
        // Has to come first, as it opens the session that the formats are set on.
        OracleSemantics::SetUp();
        // A skip in the base only returns from the base's SetUp(), so control comes back here with
        // no session open. Without this check useBrazilianNls() would go through a null pointer.
        if (session)
            useBrazilianNls();
    }
};

// The fixture derives from OracleSemantics but is a suite of its own, so the American tables do
// not run under it. The formats change how text and numbers convert, not how SQL is written:
// '12,5' in quotes is read with the comma while the literal 12.5 keeps its point. With the mask
// 9G990D00, 1234.5 becomes ' 1.234,50', the blank standing for the sign.
TEST_P(BrazilianSession, GivesOraclesRows)
{
    EXPECT_EQ(rows(*session, GetParam().sql), GetParam().rows) << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DecimalComma, BrazilianSession, testing::Values(
    QueryCase{"text with a decimal comma compared with a number",
              "select count(*) from dual where '12,5' = 12.5", "1"},
    QueryCase{"a number as text takes the decimal comma", "select 2.5 || '' from dual", "2,5"},
    QueryCase{"TO_CHAR of a date without mask",
              "select to_char(nascimento) from talmo.pessoa where id = 1", "15/05/1990"},
    QueryCase{"NLS characters of a number mask",
              "select to_char(1234.5, '9G990D00') from dual", " 1.234,50"}),
    RowName<&QueryCase::why>());
// clang-format on

struct ErrorCase
{
    const char *name;
    const char *sql;
    int code;
};

void PrintTo(const ErrorCase &c, std::ostream *out)
{
    *out << c.sql;
}

class OracleErrors : public OnSelectedEngine<testing::TestWithParam<ErrorCase>>
{
};

// The last two codes come from the routines themselves: Oracle leaves 20000 to 20999 to errors
// raised by application code. In 'dual x y' the x is taken as an alias and the y is left over,
// which gives 933.
TEST_P(OracleErrors, RaiseOraclesCode)
{
    EXPECT_EQ(errorCode([&] { rows(*session, GetParam().sql); }), GetParam().code)
        << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, OracleErrors, testing::Values(
    ErrorCase{"DivisionByZero", "select 1/0 from dual", 1476},
    ErrorCase{"TextThatIsNoNumber", "select count(*) from dual where 'abc' = 1", 1722},
    ErrorCase{"ATableThatIsNotThere", "select * from talmo.nao_existe", 942},
    ErrorCase{"AColumnThatIsNotThere", "select coluna_inexistente from dual", 904},
    ErrorCase{"AMissingExpression", "select 1 from dual where", 936},
    ErrorCase{"AStatementNotProperlyEnded", "select 1 from dual x y", 933},
    ErrorCase{"ADayPastTheEndOfItsMonth",
              "select to_date('32/01/2024', 'DD/MM/YYYY') from dual", 1847},
    ErrorCase{"AnErrorRaisedByAFunction", "select talmo.pkg_teste.falha from dual", 20002},
    ErrorCase{"AnErrorRaisedByAProcedure", "begin talmo.pkg_teste.erro; end;", 20001}),
    RowName<&ErrorCase::name>());
// clang-format on

class OracleTypes : public OnSelectedEngine<testing::Test>
{
};

TEST_F(OracleTypes, ResultColumnsAreUpperCaseUnlessQuoted)
{
    // One alias without quotes, one quoted alias and one plain column. Only the quoted one keeps
    // the case it was written in.
    const auto cursor
        = session->execute("select 1 valor, 2 \"Quoted\", nome from talmo.pessoa where id = 1");
    std::vector<std::string> names;
    for (const oracle::ResultColumn &column : cursor->columns())
        names.push_back(column.name);
    EXPECT_EQ(names, (std::vector<std::string> { "VALOR", "Quoted", "NOME" }));
}

TEST_F(OracleTypes, NumbersAndDatesComeBackTypedHoweverComputed)
{
    // The bind is named without its colon. Two columns depend on the clock, so only their types
    // can be checked, while the other dates are fixed and are compared as text below.
    const auto cursor = session->execute(
        "select sysdate, trunc(sysdate), to_date('15/01/2024', 'DD/MM/YYYY'), :d, 1 + 1, 'x' "
        "from dual",
        { { "d", Value::fromDate("2024-02-29 13:45:00") } });
    // An ASSERT, because the checks below need a current row and must not go on without one.
    ASSERT_TRUE(cursor->next());
    // In the order of the select list; a column added there needs an entry here and a higher bound
    // in the loop.
    const DataType expected[] = { DataType::Date, DataType::Date,   DataType::Date,
                                  DataType::Date, DataType::Number, DataType::Varchar2 };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cursor->columns()[i].type, expected[i]) << i;
        // The type is checked on the value as well as on the column, since a caller may rely on
        // either.
        EXPECT_EQ(cursor->value(i).type, expected[i]) << i;
    }
    // A date given without a time comes back at midnight, whereas the bound one on the next line
    // keeps its 13:45.
    EXPECT_EQ(cursor->value(2).text, "2024-01-15 00:00:00");
    EXPECT_EQ(cursor->value(3).text, "2024-02-29 13:45:00");
    EXPECT_EQ(cursor->value(4).number, 2);
}

TEST_F(OracleTypes, TextInsertedIntoNumberAndDateColumnsConvertsUnderTheSessionsNls)
{
    // Must come before the inserts, whose texts have a decimal comma and the day first.
    useBrazilianNls();
    session->execute("insert into talmo.clausula_in (chave, numero, data) "
                     "values (1, '12,5', '15/01/2024')");
    // as the clause list is filled: the value bound as text in the session's formats
    session->execute("INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , \nNUMERO ) \n"
                     "VALUES ( :CHAVE , :DADOS )",
                     { { "CHAVE", Value::fromNumber(2) }, { "DADOS", Value::fromText("7,25") } });
    session->execute(
        "INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , \nDATA )\n"
        "VALUES ( :CHAVE , :DADOS )",
        { { "CHAVE", Value::fromNumber(3) }, { "DADOS", Value::fromText("29/02/2024") } });
    // The table holds just the three rows written above. The numbers show a point although the
    // session uses a comma, so what was stored is a number and not the text that was sent.
    EXPECT_EQ(rows(*session, "select chave, numero, data from talmo.clausula_in order by chave"),
              "1|12.5|2024-01-15 00:00:00;2|7.25|NULL;3|NULL|2024-02-29 00:00:00");
    // A write to the session's own table may travel with the next statement (the server
    // sends it so): its error comes by then, its own, and it alone is undone.
    EXPECT_EQ(errorCode([&] {
                  session->execute("insert into talmo.clausula_in (chave, numero) "
                                   "values (4, 'abc')");
                  // If the insert was held back, this statement brings its error out. If the
                  // insert ran at once it has already thrown, and this line is not reached. Either
                  // way errorCode() sees 1722.
                  rows(*session, "select 1 from dual");
              }),
              1722);
    // Still 3: the refused row is absent and the failure did not take the earlier, uncommitted
    // inserts with it.
    EXPECT_EQ(rows(*session, "select count(*) from talmo.clausula_in"), "3");
}

TEST_F(OracleTypes, TextBoundWhereANumberGoesIsReadAsALiteralIs)
{
    // The double nearest to 1e30 is 1000000000000000019884624838656, so the clean run of zeros
    // shows that the text did not pass through a double.
    EXPECT_EQ(rows(*session, "select :x + 0 from dual", { { "x", Value::fromText("1e30") } }),
              "1000000000000000000000000000000");
    EXPECT_EQ(rows(*session, "select :x + 0 from dual", { { "x", Value::fromText("1e-131") } }),
              "0");
    // Too large raises, while too small, as with 1e-131 above, quietly becomes 0.
    EXPECT_EQ(errorCode([&] {
                  rows(*session, "select :x + 0 from dual", { { "x", Value::fromText("1e999") } });
              }),
              1426);
}

TEST_F(OracleTypes, ANumberBoundAsAnInfinityOverflows)
{
    // HUGE_VAL is infinity for IEEE doubles. Both signs are expected to give the same code, 1426,
    // as a number written past the range does.
    for (double infinity : { HUGE_VAL, -HUGE_VAL })
        EXPECT_EQ(
            errorCode([&] {
                rows(*session, "select :x + 0 from dual", { { "x", Value::fromNumber(infinity) } });
            }),
            1426);
}

} // namespace
} // namespace platform::db::session::test
