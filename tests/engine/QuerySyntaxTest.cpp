#include "OnSelectedEngine.h"

#include "platform/db/oracle/OracleError.h"

#include <gtest/gtest.h>

namespace platform::db::engine::test {
namespace {

// The query syntax a report writer uses, on either engine: each statement gives Oracle's rows
// (as rows() writes them) or Oracle's error.
struct SyntaxCase
{
    const char *name;
    const char *sql;
    const char *outcome;
};

void PrintTo(const SyntaxCase &c, std::ostream *out)
{
    *out << c.name;
}

std::string caseName(const testing::TestParamInfo<SyntaxCase> &info)
{
    return info.param.name;
}

std::string outcome(Session &session, const char *sql)
{
    try {
        return rows(session, sql);
    } catch (const oracle::OracleError &error) {
        return error.what();
    }
}

class QuerySyntax : public OnSelectedEngine<testing::TestWithParam<SyntaxCase>>
{
};

TEST_P(QuerySyntax, GivesOraclesOutcome)
{
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WithClause, QuerySyntax, testing::Values(
    SyntaxCase{"NamedQueryReadTwice",
               "with p as (select id, nome from talmo.pessoa where id < 3) "
               "select a.id, b.nome from p a, p b where a.id = b.id order by 1",
               "1|Ana;2|alberto"},
    SyntaxCase{"LaterQueryReadsEarlierOne",
               "with p as (select id, valor from talmo.pessoa), "
               "c as (select p.id, count(*) n from p, talmo.conta c where c.pessoa_id = p.id "
               "group by p.id) select id, n from c order by id",
               "1|2;3|1"},
    SyntaxCase{"ColumnListRenamesTheColumns",
               "with t (codigo, total) as (select pessoa_id, sum(valor) from talmo.conta "
               "group by pessoa_id) select codigo, total from t order by codigo",
               "1|150;3|70"},
    SyntaxCase{"ColumnListNamesStarColumns",
               "with t (a, b) as (select 1, 'x' from dual) select * from t", "1|x"},
    SyntaxCase{"ColumnListOfTheWrongLength",
               "with t (a, b) as (select 1 from dual) select * from t",
               "ORA-32038: number of WITH clause column names does not match number of "
               "elements in select list"},
    SyntaxCase{"WithNameHidesTheTable",
               "with conta as (select 9 valor from dual) select valor from conta", "9"},
    SyntaxCase{"SchemaQualifiedNameStillReadsTheTable",
               "with conta as (select 9 valor from dual) select count(*) from talmo.conta",
               "3"},
    SyntaxCase{"WithInsideASubquery",
               "select nome from talmo.pessoa where id in "
               "(with c as (select pessoa_id from talmo.conta) select pessoa_id from c) "
               "order by id",
               "Ana;Bruno"},
    SyntaxCase{"NamedQueryInAScalarSubquery",
               "with c as (select pessoa_id, valor from talmo.conta) select nome, "
               "(select sum(valor) from c where c.pessoa_id = p.id) from talmo.pessoa p "
               "order by p.id",
               "Ana|150;alberto|NULL;Bruno|70"},
    SyntaxCase{"NamedQueryWithItsOwnOrder",
               "with o as (select nome from talmo.pessoa order by nome desc) "
               "select nome from o where nome like 'A%'", "Ana"},
    SyntaxCase{"UnusedNamedQueryIsStillChecked",
               "with x as (select nada from dual) select 1 from dual",
               "ORA-00904: \"NADA\": invalid identifier"},
    SyntaxCase{"RecursiveWithIsRefused",
               "with n (v) as (select 1 from dual union all select v + 1 from n where v < 3) "
               "select v from n",
               "ORA-03001: unimplemented feature: recursive WITH clause"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(AnsiJoins, QuerySyntax, testing::Values(
    SyntaxCase{"InnerJoinKeepsMatches",
               "select p.id, c.valor from talmo.pessoa p join talmo.conta c "
               "on c.pessoa_id = p.id order by 1, 2",
               "1|50;1|100;3|70"},
    SyntaxCase{"InnerKeywordIsOptional",
               "select count(*) from talmo.pessoa p inner join talmo.conta c on c.pessoa_id = p.id",
               "3"},
    SyntaxCase{"LeftJoinKeepsRowsWithoutMatch",
               "select p.id, c.valor from talmo.pessoa p left outer join talmo.conta c "
               "on c.pessoa_id = p.id order by 1, 2",
               "1|50;1|100;2|NULL;3|70"},
    SyntaxCase{"LeftJoinConditionInOnFiltersOnlyTheOptionalSide",
               "select p.id, c.valor from talmo.pessoa p left join talmo.conta c "
               "on c.pessoa_id = p.id and c.valor > 60 order by 1",
               "1|100;2|NULL;3|70"},
    SyntaxCase{"WhereFiltersAfterTheOuterJoin",
               "select p.id from talmo.pessoa p left join talmo.conta c "
               "on c.pessoa_id = p.id where c.id is null",
               "2"},
    SyntaxCase{"RightJoinKeepsTheRightSide",
               "select c.valor, p.nome from talmo.conta c right join talmo.pessoa p "
               "on p.id = c.pessoa_id order by p.id, 1",
               "50|Ana;100|Ana;NULL|alberto;70|Bruno"},
    SyntaxCase{"FullJoinKeepsBothSides",
               "select a.id, b.codigo from talmo.pessoa a full outer join talmo.cadastro b "
               "on b.codigo = a.id + 1 order by 1, 2",
               "1|NULL;2|NULL;3|NULL;NULL|1"},
    SyntaxCase{"OuterJoinedColumnsSortAsNulls",
               "select c.valor from talmo.pessoa p left join talmo.conta c "
               "on c.pessoa_id = p.id order by c.valor desc",
               "NULL;100;70;50"},
    SyntaxCase{"CrossJoinPairsEveryRow",
               "select count(*) from talmo.pessoa cross join talmo.conta", "9"},
    SyntaxCase{"ChainOfJoins",
               "select p.nome, c.valor, d.nome from talmo.pessoa p "
               "join talmo.conta c on c.pessoa_id = p.id "
               "left join talmo.cadastro d on d.codigo = c.id order by c.valor",
               "Ana|50|NULL;Bruno|70|NULL;Ana|100|Primeiro"},
    SyntaxCase{"RightJoinAfterACommaKeepsItsRows",
               "select n.n, p.id from talmo.numeros n, talmo.conta c right join talmo.pessoa p "
               "on p.id = c.pessoa_id where n.n = 1 order by 2",
               "1|1;1|1;1|2;1|3"},
    SyntaxCase{"JoinOfNamedQueries",
               "with a as (select 1 k from dual), b as (select 1 k, 'b' v from dual) "
               "select a.k, b.v from a join b on b.k = a.k",
               "1|b"},
    SyntaxCase{"OnCannotReadAnItemBeforeAComma",
               "select 1 from talmo.cadastro d, talmo.pessoa p join talmo.conta c "
               "on c.pessoa_id = d.codigo",
               "ORA-00904: \"D\".\"CODIGO\": invalid identifier"},
    SyntaxCase{"OldOuterJoinInWhereBesideAnsiJoin",
               "select 1 from talmo.pessoa p join talmo.conta c on c.pessoa_id = p.id, "
               "talmo.cadastro d where d.codigo(+) = p.id",
               "ORA-25156: old style outer join (+) cannot be used with ANSI joins"},
    SyntaxCase{"OldOuterJoinInOn",
               "select 1 from talmo.pessoa p join talmo.conta c on c.pessoa_id(+) = p.id",
               "ORA-25156: old style outer join (+) cannot be used with ANSI joins"},
    SyntaxCase{"JoinWithoutOn",
               "select 1 from talmo.pessoa p join talmo.conta c where 1 = 1",
               "ORA-00905: missing keyword"},
    SyntaxCase{"GroupFunctionInOn",
               "select 1 from talmo.pessoa p join talmo.conta c on count(*) = 1",
               "ORA-00934: group function is not allowed here"},
    SyntaxCase{"UsingIsRefused",
               "select 1 from talmo.pessoa p join talmo.conta c using (id)",
               "ORA-03001: unimplemented feature: JOIN ... USING"},
    SyntaxCase{"NaturalJoinIsRefused",
               "select 1 from talmo.pessoa natural join talmo.conta",
               "ORA-03001: unimplemented feature: NATURAL JOIN"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Case, QuerySyntax, testing::Values(
    SyntaxCase{"SearchedCaseTakesTheFirstTrueBranch",
               "select case when valor > 20 then 'alto' when valor > 5 then 'medio' "
               "else 'nenhum' end from talmo.pessoa order by id",
               "medio;nenhum;alto"},
    SyntaxCase{"SimpleCaseComparesWithEquals",
               "select case id when 1 then 'um' when 3 then 'tres' end from talmo.pessoa "
               "order by id",
               "um;NULL;tres"},
    SyntaxCase{"SimpleCaseDoesNotMatchNullWithNull",
               "select case null when null then 'igual' else 'diferente' end from dual",
               "diferente"},
    SyntaxCase{"SimpleCaseOverANullColumn",
               "select case valor when null then 'nulo' else 'outro' end from talmo.pessoa "
               "where id = 2",
               "outro"},
    SyntaxCase{"CaseWithoutElseGivesNull",
               "select case when 1 = 2 then 'x' end from dual", "NULL"},
    SyntaxCase{"EmptyTextIsNullInCase",
               "select case when '' is null then 'nulo' end from dual", "nulo"},
    SyntaxCase{"ResultsOfDifferentTypes",
               "select case when 1 = 1 then 1 else 'a' end from dual",
               "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
    SyntaxCase{"SimpleCaseWhenValueOfAnotherType",
               "select case 1 when '1' then 'um' end from dual",
               "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
    SyntaxCase{"NullResultFitsAnyType",
               "select case when 1 = 1 then null else 2 end from dual", "NULL"}),
    caseName);
// clang-format on

} // namespace
} // namespace platform::db::engine::test
