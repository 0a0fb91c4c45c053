/*
 * Compares the whole error message, not just its code, for statements that Oracle refuses, and the
 * rows for close variants that it runs. One parameterised test serves all the tables, which are
 * grouped by rule: date masks and LIKE escapes, branches of mixed types, ordering of BLOBs, scalar
 * subqueries, and null keys. The expected texts depend on the rows stored in the test schema, so a
 * change to those rows can change outcomes here.
 */
#include "OutcomeCase.h"

#include <gtest/gtest.h>

namespace platform::db::session::test {
namespace {

// Statements Oracle refuses, beside their neighbours that it runs, on either engine: the
// outcome is the rows (as rows() writes them) or the error as Oracle words it.
class OracleOutcome : public OutcomeTest
{
};

// The cases lean on a few stored rows. talmo.pessoa holds ids 1, 2 and 3 with valor 10.5, NULL and
// 30, and only person 3 has a foto, of two bytes. talmo.conta holds 50 and 100 for person 1 and 70
// for person 3. A subquery on conta correlated by pessoa_id therefore finds two rows for person 1
// and raises, none for person 2 and gives NULL, and one for person 3 and gives 70. That is why the
// correlated case that must succeed starts at a.id > 1.
TEST_P(OracleOutcome, IsOracles)
{
    // An empty expected text means success without rows: the update where id = 99 matches nothing,
    // so no key is set to NULL and no error comes. For mixed branches the first one that is not a
    // NULL literal sets the expected type, and the first that disagrees is the one reported:
    // coalesce(null, 'a', 1) skips the null, takes CHAR from 'a' and reports NUMBER for 1.
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// Two elements of a TO_DATE mask clash when they set the same field, even if spelled differently,
// as HH and HH12 are, and even if the values agree, as in '2024 2024'. TO_CHAR only writes, so it
// may repeat DD. Days are refused in two ways: 32 fits no month and gives ORA-01847, while 31 is a
// possible day that February lacks and gives ORA-01839. 29/02 depends on the year: 2024 passes and
// 2026 does not. An escape is measured in characters, so 'ç' counts as one although UTF-8 stores
// it in two bytes.
constexpr const char *RepeatedElement = "ORA-01810: format code appears twice";

// clang-format off
INSTANTIATE_TEST_SUITE_P(FormatsAndEscapes, OracleOutcome, testing::Values(
    OutcomeCase{"DayTwiceInToDate",
                "select to_date('15/01/15', 'DD/MM/DD') from dual", RepeatedElement},
    OutcomeCase{"YearTwiceInToDate",
                "select to_date('2024 2024', 'YYYY YYYY') from dual", RepeatedElement},
    OutcomeCase{"TwelveHourClockTwiceInToDate",
                "select to_date('10 10', 'HH HH12') from dual", RepeatedElement},
    OutcomeCase{"ToCharMayRepeatAnElement",
                "select to_char(date '2024-01-15', 'DD/MM DD') from dual", "15/01 15"},
    OutcomeCase{"DayTheMonthLacks",
                "select to_date('31/02/2026', 'DD/MM/YYYY') from dual",
                "ORA-01839: date not valid for month specified"},
    OutcomeCase{"LeapDayOfACommonYear",
                "select to_date('29/02/2026', 'DD/MM/YYYY') from dual",
                "ORA-01839: date not valid for month specified"},
    OutcomeCase{"DayNoMonthHas",
                "select to_date('32/01/2026', 'DD/MM/YYYY') from dual",
                "ORA-01847: day of month must be between 1 and last day of month"},
    OutcomeCase{"LeapDayOfALeapYear",
                "select to_char(to_date('29/02/2024', 'DD/MM/YYYY'), 'YYYY-MM-DD') from dual",
                "2024-02-29"},
    OutcomeCase{"EscapeOfTwoCharacters",
                "select count(*) from talmo.pessoa where nome like 'A%' escape 'xx'",
                "ORA-01425: escape character must be character string of length 1"},
    OutcomeCase{"EscapeOfOneCharacter",
                "select count(*) from dual where 'a_b' like 'a\\_b' escape '\\'", "1"},
    OutcomeCase{"AccentedEscapeIsOneCharacter",
                "select count(*) from dual where 'a%' like 'aç%' escape 'ç'", "1"}), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(InconsistentBranches, OracleOutcome, testing::Values(
    OutcomeCase{"CoalesceOfNumberAndText",
                "select coalesce(valor, 'nada') from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
    OutcomeCase{"CoalesceOfTextAndNumber",
                "select coalesce(nome, 0) from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected CHAR got NUMBER"},
    OutcomeCase{"CoalesceOfDateAndNumber",
                "select coalesce(nascimento, 1) from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
    OutcomeCase{"CoalesceTypedByItsFirstNonNullArgument",
                "select coalesce(null, 'a', 1) from dual",
                "ORA-00932: inconsistent datatypes: expected CHAR got NUMBER"},
    OutcomeCase{"CoalesceOverNullLiterals",
                "select coalesce(null, valor, null, -1) from talmo.pessoa order by id",
                "10.5;-1;30"},
    OutcomeCase{"CaseOfNumberAndText",
                "select case when id = 1 then valor else 'nada' end from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
    OutcomeCase{"CaseOfDateAndNumber",
                "select case when id = 1 then nascimento else 0 end from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
    OutcomeCase{"SimpleCaseOfTextAndNumber",
                "select case id when 1 then 'um' else id end from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected CHAR got NUMBER"},
    OutcomeCase{"CaseWithANullBranch",
                "select case when id = 1 then valor else null end from talmo.pessoa order by id",
                "10.5;NULL;NULL"}), caseName);
// clang-format on

constexpr const char *BlobRefused = "ORA-00932: inconsistent datatypes: expected - got BLOB";

// clang-format off
INSTANTIATE_TEST_SUITE_P(UnorderableBlobs, OracleOutcome, testing::Values(
    OutcomeCase{"OrderByABlobColumn", "select id from talmo.pessoa order by foto", BlobRefused},
    OutcomeCase{"OrderByTheBlobsPosition", "select foto from talmo.pessoa order by 1",
                BlobRefused},
    OutcomeCase{"OrderByTheBlobsAlias", "select foto f from talmo.pessoa order by f",
                BlobRefused},
    OutcomeCase{"GroupByABlob", "select count(*) from talmo.pessoa group by foto", BlobRefused},
    OutcomeCase{"DistinctBlobs", "select distinct foto from talmo.pessoa", BlobRefused},
    OutcomeCase{"UnionOfBlobs",
                "select foto from talmo.pessoa union select foto from talmo.pessoa", BlobRefused},
    OutcomeCase{"UnionAllKeepsBlobs",
                "select foto from talmo.pessoa where id = 3 "
                "union all select foto from talmo.pessoa where id = 3",
                "<2 bytes>;<2 bytes>"},
    OutcomeCase{"BlobsOrderedByAnotherColumn", "select foto from talmo.pessoa order by id",
                "NULL;NULL;<2 bytes>"}), caseName);
// clang-format on

constexpr const char *TooManyRows = "ORA-01427: single-row subquery returns more than one row";

// clang-format off
INSTANTIATE_TEST_SUITE_P(ScalarSubqueries, OracleOutcome, testing::Values(
    OutcomeCase{"OneRowGivesItsValue",
                "select (select nome from talmo.pessoa where id = 1) from dual", "Ana"},
    OutcomeCase{"NoRowIsNull",
                "select (select nome from talmo.pessoa where id = 9) from dual", "NULL"},
    OutcomeCase{"TwoRowsRaise",
                "select (select nome from talmo.pessoa where id > 1) from dual", TooManyRows},
    OutcomeCase{"CorrelatedOneRowPerOuterRow",
                "select a.id, (select c.valor from talmo.conta c where c.pessoa_id = a.id) "
                "from talmo.pessoa a where a.id > 1 order by a.id",
                "2|NULL;3|70"},
    OutcomeCase{"CorrelatedTwoRowsRaise",
                "select a.id, (select c.valor from talmo.conta c where c.pessoa_id = a.id) "
                "from talmo.pessoa a order by a.id",
                TooManyRows},
    OutcomeCase{"TwoRowsInAComparisonRaise",
                "select count(*) from talmo.pessoa where id = (select pessoa_id from talmo.conta)",
                TooManyRows},
    OutcomeCase{"DistinctLeavesOneRow",
                "select (select distinct pessoa_id from talmo.conta where pessoa_id = 1) from dual",
                "1"},
    OutcomeCase{"UnionAllOfTwoRowsRaises",
                "select (select 1 from dual union all select 2 from dual) from dual", TooManyRows},
    OutcomeCase{"GroupFunctionGivesOneRow",
                "select (select count(*) from talmo.conta) from dual", "3"},
    OutcomeCase{"TwoGroupsRaise",
                "select (select count(*) from talmo.conta group by pessoa_id) from dual",
                TooManyRows}), caseName);
// clang-format on

constexpr const char *NullPessoaId
    = "ORA-01400: cannot insert NULL into (\"TALMO\".\"PESSOA\".\"ID\")";
// SQLite treats an INTEGER PRIMARY KEY as the row id and numbers it by itself when it is given
// NULL or left out, so such an insert would succeed there. The two cases that use this text demand
// a refusal for both forms. The message shows schema, table and column in quoted upper case
// although the statements write them in lower case.
constexpr const char *NullCadastroCodigo
    = "ORA-01400: cannot insert NULL into (\"TALMO\".\"CADASTRO\".\"CODIGO\")";
// An update has its own code, 1407, and its own word order, so it cannot share the insert's text.
// The source of the NULL makes no difference: 'set id = valor where id = 2' fails like a literal
// null because person 2 has no valor.
constexpr const char *PessoaIdToNull
    = "ORA-01407: cannot update (\"TALMO\".\"PESSOA\".\"ID\") to NULL";

// clang-format off
INSTANTIATE_TEST_SUITE_P(NullKeys, OracleOutcome, testing::Values(
    OutcomeCase{"NullKeyInValues",
                "insert into talmo.pessoa (id, nome) values (null, 'Zé')", NullPessoaId},
    OutcomeCase{"EmptyTextKeyInValues",
                "insert into talmo.pessoa (id, nome) values ('', 'Zé')", NullPessoaId},
    OutcomeCase{"KeyLeftOutOfValues",
                "insert into talmo.pessoa (nome) values ('Zé')", NullPessoaId},
    OutcomeCase{"NullKeyFromAQuery",
                "insert into talmo.pessoa (id, nome) select valor, nome from talmo.pessoa "
                "where id = 2",
                NullPessoaId},
    OutcomeCase{"RowIdKeyNeverNumbersItself",
                "insert into talmo.cadastro (codigo, nome) values (null, 'x')",
                NullCadastroCodigo},
    OutcomeCase{"RowIdKeyLeftOut",
                "insert into talmo.cadastro (nome) values ('x')", NullCadastroCodigo},
    OutcomeCase{"KeySetToNull",
                "update talmo.pessoa set id = null where id = 1", PessoaIdToNull},
    OutcomeCase{"KeySetFromANullColumn",
                "update talmo.pessoa set id = valor where id = 2", PessoaIdToNull},
    OutcomeCase{"KeySetToNullOnNoRow",
                "update talmo.pessoa set id = null where id = 99", ""},
    OutcomeCase{"RowIdKeySetToNull",
                "update talmo.cadastro set codigo = null where codigo = 1",
                "ORA-01407: cannot update (\"TALMO\".\"CADASTRO\".\"CODIGO\") to NULL"}),
    caseName);
// clang-format on

} // namespace
} // namespace platform::db::session::test
