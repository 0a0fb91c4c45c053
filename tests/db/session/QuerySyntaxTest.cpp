/*
 * Runs report-style queries (WITH, ANSI joins, CASE, ROWNUM, analytic functions, LISTAGG) and
 * compares the resulting text with a fixed expectation. The tables feed one parameterised body,
 * where outcome() folds rows and Oracle errors into the same kind of string. Expectations rest on
 * shared talmo data: pessoa has ids 1 Ana 10.5, 2 alberto NULL and 3 Bruno 30; conta has 100 and
 * 50 for person 1 and 70 for person 3; cadastro has the single row 1 Primeiro; numeros runs from 1
 * to 1000. Changing that data shifts expectations across several tables. ORA-03001 rows pin syntax
 * that is refused, so supporting it means rewriting them.
 */
#include "OutcomeCase.h"

#include <gtest/gtest.h>

namespace platform::db::session::test {
namespace {

// The query syntax a report writer uses, on either engine: each statement gives Oracle's rows
// (as rows() writes them) or Oracle's error.
class QuerySyntax : public OutcomeTest
{
};

// Runs once per OutcomeCase in the tables below, and gtest appends the case name to the test name,
// so a name must be unique within its table and hold just letters, digits or underscores. In an
// expectation, | separates columns, ; separates rows and NULL stands for a null, so
// 1|Ana;2|alberto is two rows of two columns. The text doesn't escape those marks:
// ListaggSkipsNulls expects 10.5;30 as one value, which reads the same as two rows. Row order
// counts too, so a statement giving several rows needs an ORDER BY, or another reason for its
// order.
TEST_P(QuerySyntax, GivesOraclesOutcome)
{
    // outcome() returns a std::string, so EXPECT_EQ compares characters with the literal, not
    // addresses. An error has to match in full, down to the two blanks in "window  functions", and
    // a statement that succeeds where an error is expected fails the comparison with its rows in
    // the message. The SQL is streamed because PrintTo shows just the case name. The dereference
    // needs a session from the fixture's setup; gtest skips this body when SetUp ends in a skip or
    // a fatal failure.
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WithClause, QuerySyntax, testing::Values(
    OutcomeCase{"NamedQueryReadTwice",
                "with p as (select id, nome from talmo.pessoa where id < 3) "
                "select a.id, b.nome from p a, p b where a.id = b.id order by 1",
                "1|Ana;2|alberto"},
    OutcomeCase{"LaterQueryReadsEarlierOne",
                "with p as (select id, valor from talmo.pessoa), "
                "c as (select p.id, count(*) n from p, talmo.conta c where c.pessoa_id = p.id "
                "group by p.id) select id, n from c order by id",
                "1|2;3|1"},
    OutcomeCase{"ColumnListRenamesTheColumns",
                "with t (codigo, total) as (select pessoa_id, sum(valor) from talmo.conta "
                "group by pessoa_id) select codigo, total from t order by codigo",
                "1|150;3|70"},
    OutcomeCase{"ColumnListNamesStarColumns",
                "with t (a, b) as (select 1, 'x' from dual) select * from t", "1|x"},
    OutcomeCase{"ColumnListOfTheWrongLength",
                "with t (a, b) as (select 1 from dual) select * from t",
                "ORA-32038: number of WITH clause column names does not match number of "
                "elements in select list"},
    OutcomeCase{"WithNameHidesTheTable",
                "with conta as (select 9 valor from dual) select valor from conta", "9"},
    OutcomeCase{"SchemaQualifiedNameStillReadsTheTable",
                "with conta as (select 9 valor from dual) select count(*) from talmo.conta",
                "3"},
    OutcomeCase{"WithInsideASubquery",
                "select nome from talmo.pessoa where id in "
                "(with c as (select pessoa_id from talmo.conta) select pessoa_id from c) "
                "order by id",
                "Ana;Bruno"},
    OutcomeCase{"NamedQueryInAScalarSubquery",
                "with c as (select pessoa_id, valor from talmo.conta) select nome, "
                "(select sum(valor) from c where c.pessoa_id = p.id) from talmo.pessoa p "
                "order by p.id",
                "Ana|150;alberto|NULL;Bruno|70"},
    OutcomeCase{"NamedQueryWithItsOwnOrder",
                "with o as (select nome from talmo.pessoa order by nome desc) "
                "select nome from o where nome like 'A%'", "Ana"},
    OutcomeCase{"UnusedNamedQueryIsStillChecked",
                "with x as (select nada from dual) select 1 from dual",
                "ORA-00904: \"NADA\": invalid identifier"},
    OutcomeCase{"RecursiveWithIsRefused",
                "with n (v) as (select 1 from dual union all select v + 1 from n where v < 3) "
                "select v from n",
                "ORA-03001: unimplemented feature: recursive WITH clause"}),
    caseName);

// ON decides matches before an outer join fills in nulls, and WHERE filters afterwards. With
// c.valor > 60 in ON, Ana loses her 50 and keeps 100, while alberto stays as 2|NULL; in WHERE the
// same test would drop him. The full join on codigo = id + 1 matches nothing, since codigo 1 would
// need id 0, so three left rows and one right row remain. USING and NATURAL merge the shared
// column into one that takes no qualifier. The natural left join renames valor to v because a
// second common name would also be compared, and 10.5 never equals 100.
INSTANTIATE_TEST_SUITE_P(AnsiJoins, QuerySyntax, testing::Values(
    OutcomeCase{"InnerJoinKeepsMatches",
                "select p.id, c.valor from talmo.pessoa p join talmo.conta c "
                "on c.pessoa_id = p.id order by 1, 2",
                "1|50;1|100;3|70"},
    OutcomeCase{"InnerKeywordIsOptional",
                "select count(*) from talmo.pessoa p inner join talmo.conta c on c.pessoa_id = p.id",
                "3"},
    OutcomeCase{"LeftJoinKeepsRowsWithoutMatch",
                "select p.id, c.valor from talmo.pessoa p left outer join talmo.conta c "
                "on c.pessoa_id = p.id order by 1, 2",
                "1|50;1|100;2|NULL;3|70"},
    OutcomeCase{"LeftJoinConditionInOnFiltersOnlyTheOptionalSide",
                "select p.id, c.valor from talmo.pessoa p left join talmo.conta c "
                "on c.pessoa_id = p.id and c.valor > 60 order by 1",
                "1|100;2|NULL;3|70"},
    OutcomeCase{"WhereFiltersAfterTheOuterJoin",
                "select p.id from talmo.pessoa p left join talmo.conta c "
                "on c.pessoa_id = p.id where c.id is null",
                "2"},
    OutcomeCase{"RightJoinKeepsTheRightSide",
                "select c.valor, p.nome from talmo.conta c right join talmo.pessoa p "
                "on p.id = c.pessoa_id order by p.id, 1",
                "50|Ana;100|Ana;NULL|alberto;70|Bruno"},
    OutcomeCase{"FullJoinKeepsBothSides",
                "select a.id, b.codigo from talmo.pessoa a full outer join talmo.cadastro b "
                "on b.codigo = a.id + 1 order by 1, 2",
                "1|NULL;2|NULL;3|NULL;NULL|1"},
    OutcomeCase{"OuterJoinedColumnsSortAsNulls",
                "select c.valor from talmo.pessoa p left join talmo.conta c "
                "on c.pessoa_id = p.id order by c.valor desc",
                "NULL;100;70;50"},
    OutcomeCase{"CrossJoinPairsEveryRow",
                "select count(*) from talmo.pessoa cross join talmo.conta", "9"},
    OutcomeCase{"ChainOfJoins",
                "select p.nome, c.valor, d.nome from talmo.pessoa p "
                "join talmo.conta c on c.pessoa_id = p.id "
                "left join talmo.cadastro d on d.codigo = c.id order by c.valor",
                "Ana|50|NULL;Bruno|70|NULL;Ana|100|Primeiro"},
    OutcomeCase{"RightJoinAfterACommaKeepsItsRows",
                "select n.n, p.id from talmo.numeros n, talmo.conta c right join talmo.pessoa p "
                "on p.id = c.pessoa_id where n.n = 1 order by 2",
                "1|1;1|1;1|2;1|3"},
    OutcomeCase{"JoinOfNamedQueries",
                "with a as (select 1 k from dual), b as (select 1 k, 'b' v from dual) "
                "select a.k, b.v from a join b on b.k = a.k",
                "1|b"},
    OutcomeCase{"OnCannotReadAnItemBeforeAComma",
                "select 1 from talmo.cadastro d, talmo.pessoa p join talmo.conta c "
                "on c.pessoa_id = d.codigo",
                "ORA-00904: \"D\".\"CODIGO\": invalid identifier"},
    OutcomeCase{"OldOuterJoinInWhereBesideAnsiJoin",
                "select 1 from talmo.pessoa p join talmo.conta c on c.pessoa_id = p.id, "
                "talmo.cadastro d where d.codigo(+) = p.id",
                "ORA-25156: old style outer join (+) cannot be used with ANSI joins"},
    OutcomeCase{"OldOuterJoinInOn",
                "select 1 from talmo.pessoa p join talmo.conta c on c.pessoa_id(+) = p.id",
                "ORA-25156: old style outer join (+) cannot be used with ANSI joins"},
    OutcomeCase{"JoinWithoutOn",
                "select 1 from talmo.pessoa p join talmo.conta c where 1 = 1",
                "ORA-00905: missing keyword"},
    OutcomeCase{"GroupFunctionInOn",
                "select 1 from talmo.pessoa p join talmo.conta c on count(*) = 1",
                "ORA-00934: group function is not allowed here"},
    OutcomeCase{"UsingJoinsOnTheNamedColumn",
                "select id, p.nome, c.valor from talmo.pessoa p join talmo.conta c using (id) "
                "order by id",
                "1|Ana|100;2|alberto|50;3|Bruno|70"},
    OutcomeCase{"StarListsAUsingColumnOnceAndFirst",
                "select * from talmo.cadastro d join (select 'x' extra, 1 codigo from dual) x "
                "using (codigo)",
                "1|Primeiro|x"},
    OutcomeCase{"StarOfAUsingJoin",
                "select * from (select 1 k, 'a' v from dual) a "
                "join (select 'b' w, 1 k from dual) b using (k)",
                "1|a|b"},
    OutcomeCase{"LeftJoinUsingKeepsTheLeftValue",
                "select id, nome, v from talmo.pessoa left join "
                "(select pessoa_id id, valor v from talmo.conta where valor > 60) using (id) "
                "order by id",
                "1|Ana|100;2|alberto|NULL;3|Bruno|70"},
    OutcomeCase{"ColumnOnBothSidesOfAUsingJoin",
                "select valor from talmo.pessoa join "
                "(select pessoa_id id, valor from talmo.conta) using (id)",
                "ORA-00918: column ambiguously defined"},
    OutcomeCase{"RightJoinUsingKeepsTheRightValue",
                "select codigo from talmo.cadastro right join "
                "(select n codigo from talmo.numeros where n <= 2) using (codigo) "
                "order by codigo",
                "1;2"},
    OutcomeCase{"FullJoinUsingMergesBothSides",
                "select codigo, nome from talmo.cadastro full join "
                "(select n codigo from talmo.numeros where n between 1 and 2) using (codigo) "
                "order by codigo",
                "1|Primeiro;2|NULL"},
    OutcomeCase{"UsingColumnWithQualifier",
                "select p.id from talmo.pessoa p join talmo.conta c using (id)",
                "ORA-25154: column part of USING clause cannot have qualifier"},
    OutcomeCase{"NaturalJoinUsesTheCommonColumns",
                "select * from talmo.cadastro natural join "
                "(select 1 codigo, 'Primeiro' nome, 'x' extra from dual "
                "union all select 1, 'Outro', 'y' from dual)",
                "1|Primeiro|x"},
    OutcomeCase{"NaturalLeftJoinKeepsRowsWithoutMatch",
                "select id, nome, v from talmo.pessoa natural left join "
                "(select pessoa_id id, valor v from talmo.conta where valor > 60) order by id",
                "1|Ana|100;2|alberto|NULL;3|Bruno|70"},
    OutcomeCase{"NaturalJoinColumnWithQualifier",
                "select c.codigo from talmo.cadastro c natural join (select 1 codigo from dual)",
                "ORA-25155: column used in NATURAL join cannot have qualifier"},
    OutcomeCase{"NaturalJoinWithoutACommonColumnIsRefused",
                "select 1 from talmo.cadastro natural join (select 1 x from dual)",
                "ORA-03001: unimplemented feature: NATURAL JOIN without a common column"}),
    caseName);

// In the searched form the first true branch wins and a null comparison is not true: 10.5 fails >
// 20 but passes > 5 and gives medio, NULL fails both and falls to nenhum, 30 gives alto. The
// simple form compares with equals, so WHEN NULL matches nothing, not even a null operand, and the
// row goes to ELSE, or to NULL when there is no ELSE. Types are checked across the branches
// whichever one is taken: 1 beside 'a' is refused although 1 = 1 picks the number. A bare NULL
// result has no type of its own and fits beside a number.
INSTANTIATE_TEST_SUITE_P(Case, QuerySyntax, testing::Values(
    OutcomeCase{"SearchedCaseTakesTheFirstTrueBranch",
                "select case when valor > 20 then 'alto' when valor > 5 then 'medio' "
                "else 'nenhum' end from talmo.pessoa order by id",
                "medio;nenhum;alto"},
    OutcomeCase{"SimpleCaseComparesWithEquals",
                "select case id when 1 then 'um' when 3 then 'tres' end from talmo.pessoa "
                "order by id",
                "um;NULL;tres"},
    OutcomeCase{"SimpleCaseDoesNotMatchNullWithNull",
                "select case null when null then 'igual' else 'diferente' end from dual",
                "diferente"},
    OutcomeCase{"SimpleCaseOverANullColumn",
                "select case valor when null then 'nulo' else 'outro' end from talmo.pessoa "
                "where id = 2",
                "outro"},
    OutcomeCase{"CaseWithoutElseGivesNull",
                "select case when 1 = 2 then 'x' end from dual", "NULL"},
    OutcomeCase{"EmptyTextIsNullInCase",
                "select case when '' is null then 'nulo' end from dual", "nulo"},
    OutcomeCase{"ResultsOfDifferentTypes",
                "select case when 1 = 1 then 1 else 'a' end from dual",
                "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
    OutcomeCase{"SimpleCaseWhenValueOfAnotherType",
                "select case 1 when '1' then 'um' end from dual",
                "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
    OutcomeCase{"NullResultFitsAnyType",
                "select case when 1 = 1 then null else 2 end from dual", "NULL"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Rownum, QuerySyntax, testing::Values(
    OutcomeCase{"RownumNumbersTheRowsFetched",
                "select rownum r from talmo.numeros where n between 5 and 7 and rownum <= 10 "
                "order by r",
                "1;2;3"},
    OutcomeCase{"RownumLessOrEqualKeepsTheFirstRows",
                "select count(*) from (select n from talmo.numeros where rownum <= 3)", "3"},
    OutcomeCase{"RownumLessThanKeepsOneFewer",
                "select count(*) from (select n from talmo.numeros where rownum < 3)", "2"},
    OutcomeCase{"RownumEqualsOneKeepsOneRow",
                "select count(*) from talmo.numeros where rownum = 1", "1"},
    OutcomeCase{"RownumEqualsTwoKeepsNone",
                "select count(*) from talmo.numeros where rownum = 2", "0"},
    OutcomeCase{"RownumGreaterThanOneKeepsNone",
                "select count(*) from talmo.numeros where rownum > 1", "0"},
    OutcomeCase{"RownumGreaterThanZeroKeepsAll",
                "select count(*) from talmo.numeros where rownum > 0", "1000"},
    OutcomeCase{"RownumWrittenOnTheRight",
                "select count(*) from talmo.numeros where 2.5 >= rownum", "2"},
    OutcomeCase{"RownumCountsOnlyRowsThatPassWhere",
                "select n from talmo.numeros where n > 998 and rownum <= 5 order by n",
                "999;1000"},
    OutcomeCase{"RownumComesBeforeOrderBy",
                "select count(*) from (select n from talmo.numeros where rownum <= 3 "
                "order by n desc) where n > 3", "0"},
    OutcomeCase{"TopNOrdersFirstInASubquery",
                "select * from (select n from talmo.numeros order by n desc) where rownum <= 3",
                "1000;999;998"},
    OutcomeCase{"RownumOfTheOrderedSubquery",
                "select rownum, nome from (select nome from talmo.pessoa order by nome) "
                "where rownum <= 2",
                "1|Ana;2|Bruno"},
    OutcomeCase{"RownumComesBeforeGrouping",
                "select count(*) from talmo.numeros where rownum <= 4 and n > 10",
                "4"},
    OutcomeCase{"RownumInASubqueryNumbersItsOwnRows",
                "select p.nome, (select count(*) from talmo.conta c where c.pessoa_id = p.id "
                "and rownum <= 1) from talmo.pessoa p order by p.id",
                "Ana|1;alberto|0;Bruno|1"},
    OutcomeCase{"RownumBesideAGroupFunction",
                "select rownum, count(*) from talmo.pessoa",
                "ORA-00937: not a single-group group function"},
    OutcomeCase{"RownumInAnOrIsRefused",
                "select 1 from talmo.pessoa where rownum <= 1 or id = 2",
                "ORA-03001: unimplemented feature: this condition on ROWNUM"},
    OutcomeCase{"RownumAgainstABindIsRefused",
                "select 1 from talmo.pessoa where rownum <= :n",
                "ORA-03001: unimplemented feature: this condition on ROWNUM"}),
    caseName);

// The ranking case sorts n 1 to 4 by trunc(n / 2), which gives 0, 1, 1, 2: RANK yields 1, 2, 2, 4
// and DENSE_RANK 1, 2, 2, 3. With ORDER BY and no frame, a sum takes in the peers of the current
// row, so the same keys add up to 0, 2, 2, 4; a ROWS frame counts physical rows instead, giving 1,
// 3, 5, 7. Sums must stay decimal: 0.1 + 0.2 has to print .3, where binary doubles would give
// 0.30000000000000004. Nulls sort last ascending and first descending unless NULLS FIRST or LAST
// is written.
INSTANTIATE_TEST_SUITE_P(AnalyticFunctions, QuerySyntax, testing::Values(
    OutcomeCase{"RowNumberPerPartition",
                "select pessoa_id, valor, row_number() over (partition by pessoa_id "
                "order by valor) from talmo.conta order by 1, 2",
                "1|50|1;1|100|2;3|70|1"},
    OutcomeCase{"RankLeavesGapsAfterTies",
                "select n, rank() over (order by trunc(n / 2)), "
                "dense_rank() over (order by trunc(n / 2)) from talmo.numeros where n <= 4 "
                "order by n",
                "1|1|1;2|2|2;3|2|2;4|4|3"},
    OutcomeCase{"AscendingWindowPutsNullsLast",
                "select id, row_number() over (order by valor) from talmo.pessoa order by id",
                "1|1;2|3;3|2"},
    OutcomeCase{"DescendingWindowPutsNullsFirst",
                "select id, row_number() over (order by valor desc) from talmo.pessoa "
                "order by id",
                "1|3;2|1;3|2"},
    OutcomeCase{"NullsPlacementAsWritten",
                "select id, row_number() over (order by valor nulls first) from talmo.pessoa "
                "order by id",
                "1|2;2|1;3|3"},
    OutcomeCase{"RunningSumIncludesPeers",
                "select n, sum(m) over (order by m) from (select n, trunc(n / 2) m "
                "from talmo.numeros where n <= 4) order by n",
                "1|0;2|2;3|2;4|4"},
    OutcomeCase{"SumOverTheWholePartitionIsExact",
                "select id, sum(v) over () from (select id, valor / 10 + 0.1 v from "
                "talmo.pessoa) order by id",
                "1|4.25;2|4.25;3|4.25"},
    OutcomeCase{"SumSkipsNullsAndIsNullWithoutValues",
                "select id, sum(valor) over (partition by id) from talmo.pessoa order by id",
                "1|10.5;2|NULL;3|30"},
    OutcomeCase{"RowsFrameSlides",
                "select n, sum(n) over (order by n rows between 1 preceding and current row) "
                "from talmo.numeros where n <= 4 order by n",
                "1|1;2|3;3|5;4|7"},
    OutcomeCase{"SlidingSumStaysExact",
                "select n, sum(n / 10) over (order by n rows between 1 preceding and current row) "
                "from talmo.numeros where n <= 4 order by n",
                "1|.1;2|.3;3|.5;4|.7"},
    OutcomeCase{"CountMinMaxAvgOverPartitions",
                "select pessoa_id, count(*) over (partition by pessoa_id), "
                "min(valor) over (partition by pessoa_id), max(valor) over (partition by "
                "pessoa_id), avg(valor) over (partition by pessoa_id) from talmo.conta "
                "order by id",
                "1|2|50|100|75;1|2|50|100|75;3|1|70|70|70"},
    OutcomeCase{"AnalyticOverGroups",
                "select pessoa_id, sum(valor), rank() over (order by sum(valor) desc) "
                "from talmo.conta group by pessoa_id order by 3",
                "1|150|1;3|70|2"},
    OutcomeCase{"AnalyticInOrderBy",
                "select nome from talmo.pessoa order by row_number() over (order by nome desc)",
                "alberto;Bruno;Ana"},
    OutcomeCase{"AnalyticInWhere",
                "select 1 from talmo.pessoa where row_number() over (order by id) = 1",
                "ORA-30483: window  functions are not allowed here"},
    OutcomeCase{"AnalyticInGroupBy",
                "select 1 from talmo.pessoa group by rank() over (order by id)",
                "ORA-30483: window  functions are not allowed here"},
    OutcomeCase{"RankingNeedsAnOrder",
                "select rank() over (partition by id) from talmo.pessoa",
                "ORA-30485: missing ORDER BY expression in the analytic clause"},
    OutcomeCase{"AnalyticArgumentOutsideTheGroups",
                "select pessoa_id, sum(valor) over () from talmo.conta group by pessoa_id",
                "ORA-00979: not a GROUP BY expression"},
    OutcomeCase{"WindowKeyOfABlob",
                "select row_number() over (order by foto) from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected - got BLOB"}),
    caseName);

// The length case is a sum: 1 to 1000 takes 9 + 180 + 2700 + 4 = 2893 digits, and 999 commas make
// 3892, within 4000 bytes. With the two-character delimiter the text would need 2893 + 1998 = 4891
// bytes, hence ORA-01489. Null values are left out together with their delimiter, and a group with
// nothing left gives NULL. Sorting uses the key's own type, so 100,10,2 is numeric descending,
// where text order would give 2,100,10. Names sort by character code, which puts alberto after
// Bruno, and a descending valor puts his null first.
INSTANTIATE_TEST_SUITE_P(Listagg, QuerySyntax, testing::Values(
    OutcomeCase{"ListaggJoinsInTheOrderGiven",
                "select listagg(nome, ', ') within group (order by nome) from talmo.pessoa",
                "Ana, Bruno, alberto"},
    OutcomeCase{"ListaggPerGroup",
                "select pessoa_id, listagg(valor, '+') within group (order by valor desc) "
                "from talmo.conta group by pessoa_id order by 1",
                "1|100+50;3|70"},
    OutcomeCase{"ListaggSkipsNulls",
                "select listagg(valor, ';') within group (order by id) from talmo.pessoa",
                "10.5;30"},
    OutcomeCase{"ListaggWithoutDelimiter",
                "select listagg(id) within group (order by id desc) from talmo.pessoa", "321"},
    OutcomeCase{"ListaggOrdersByAKeyItDoesNotShow",
                "select listagg(nome, ',') within group (order by valor desc) "
                "from talmo.pessoa",
                "alberto,Bruno,Ana"},
    OutcomeCase{"ListaggOrdersNumbersAsNumbers",
                "select listagg(n, ',') within group (order by n desc) from talmo.numeros "
                "where n in (2, 10, 100)",
                "100,10,2"},
    OutcomeCase{"ListaggOfOnlyNullsIsNull",
                "select listagg(valor, ',') within group (order by id) from talmo.pessoa "
                "where id = 2",
                "NULL"},
    OutcomeCase{"ListaggOfNoRowsIsNull",
                "select listagg(nome, ',') within group (order by id) from talmo.pessoa "
                "where id > 10",
                "NULL"},
    OutcomeCase{"ListaggOfFourThousandBytesOrFewer",
                "select length(listagg(n, ',') within group (order by n)) from talmo.numeros",
                "3892"},
    OutcomeCase{"ListaggPastFourThousandBytes",
                "select listagg(n, ', ') within group (order by n) from talmo.numeros",
                "ORA-01489: result of string concatenation is too long"},
    OutcomeCase{"ListaggDelimiterFromAColumn",
                "select listagg(nome, nome) within group (order by id) from talmo.pessoa",
                "ORA-30496: Argument should be a constant."},
    OutcomeCase{"ListaggWithoutWithinGroup",
                "select listagg(nome, ',') from talmo.pessoa",
                "ORA-03001: unimplemented feature: LISTAGG without WITHIN GROUP"},
    OutcomeCase{"ListaggInWhere",
                "select 1 from talmo.pessoa where listagg(nome) within group (order by id) "
                "is null",
                "ORA-00934: group function is not allowed here"},
    OutcomeCase{"ListaggBesideAColumnOutsideTheGroups",
                "select nome, listagg(nome) within group (order by id) from talmo.pessoa",
                "ORA-00937: not a single-group group function"}),
    caseName);
// clang-format on

} // namespace
} // namespace platform::db::session::test
