#include "DbFixture.h"
#include "support/QtPrinters.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

class QueryTest : public ::testing::Test
{
protected:
    explicit QueryTest(int rows = 3)
        : fixture(rows)
    {
        database.setHandle(&fixture.session());
    }

    dbtest::DbFixture fixture;
    Database database{QStringLiteral("Data_Base")};
};

class LargeQueryTest : public QueryTest
{
protected:
    LargeQueryTest()
        : QueryTest(1000)
    {
    }
};

TEST_F(QueryTest, LinesAreJoinedSoThatACommentEndsAtItsLine)
{
    Query query;
    query.sql().add(QStringLiteral("select codigo -- the code"));
    query.sql().add(QStringLiteral("  from app.pessoa where codigo = 2"));
    query.open();
    EXPECT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.fieldByName(QStringLiteral("CODIGO")).asInteger(), 2);
}

TEST_F(QueryTest, AliasIsMatchedWithoutRegardToCase)
{
    Query query;
    query.setDatabaseName(QStringLiteral("data_base"));
    query.sql().setText(QStringLiteral("select count(*) n from app.pessoa"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 3);
}

TEST_F(QueryTest, UnknownAliasIsAnErrorThatNamesIt)
{
    Query query;
    query.setDatabaseName(QStringLiteral("Outra_Base"));
    query.sql().setText(QStringLiteral("select 1 from dual"));
    try {
        query.open();
        FAIL() << "opened on an unknown alias";
    } catch (const DatabaseError &error) {
        EXPECT_NE(error.message().find("Outra_Base"), std::string::npos);
    }
}

TEST_F(QueryTest, ParametersComeFromTheTextOncePerNameWithoutRegardToCase)
{
    Query query;
    query.sql().add(QStringLiteral("select nome from app.pessoa"));
    query.sql().add(QStringLiteral(" where codigo = :Codigo or codigo = :CODIGO + :outro"));
    ASSERT_EQ(query.params().count(), 2);
    EXPECT_EQ(query.params().at(0).name(), QStringLiteral("Codigo"));
    query.paramByName(QStringLiteral("codigo")).setAsFloat(1);
    query.paramByName(QStringLiteral("OUTRO")).setAsFloat(1);
    query.open();
    EXPECT_EQ(query.recordCount(), 2); // codigo 1, and codigo 2 = 1 + 1
}

TEST_F(QueryTest, ChangingTheTextClosesTheQueryAndRebuildsTheParameters)
{
    Query query;
    query.sql().setText(QStringLiteral("select nome from app.pessoa where codigo = :a"));
    query.paramByName(QStringLiteral("a")).setAsFloat(1);
    query.open();
    query.sql().setText(QStringLiteral("select nome from app.pessoa where codigo = :b"));
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(query.params().findParam(QStringLiteral("a")), nullptr);
    EXPECT_TRUE(query.paramByName(QStringLiteral("b")).isNull());
}

TEST_F(QueryTest, UnknownParameterAndFieldAreErrorsThatNameThem)
{
    Query query;
    query.sql().setText(QStringLiteral("select nome from app.pessoa"));
    EXPECT_THROW(query.paramByName(QStringLiteral("falta")), DatabaseError);
    query.open();
    try {
        query.fieldByName(QStringLiteral("SOBRENOME"));
        FAIL();
    } catch (const DatabaseError &error) {
        EXPECT_NE(error.message().find("SOBRENOME"), std::string::npos);
    }
}

TEST_F(QueryTest, NavigationWalksTheRowsAndStopsAtTheEnd)
{
    Query query;
    query.sql().setText(QStringLiteral("select codigo from app.pessoa order by codigo"));
    query.open();
    std::vector<qint64> seen;
    for (query.first(); !query.eof(); query.next())
        seen.push_back(query.field(0).asInteger());
    EXPECT_EQ(seen, (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(query.recNo(), 3); // the last row stays current at the end
    query.prior();
    EXPECT_EQ(query.field(0).asInteger(), 2);
}

TEST_F(QueryTest, EmptyResultIsAtItsEndAtOnce)
{
    Query query;
    query.sql().setText(QStringLiteral("select codigo from app.pessoa where codigo < 0"));
    query.open();
    EXPECT_TRUE(query.eof());
    EXPECT_TRUE(query.isEmpty());
    EXPECT_EQ(query.recordCount(), 0);
    EXPECT_TRUE(query.field(0).isNull());
}

TEST_F(QueryTest, FieldsAreTypedByTheirOracleTypes)
{
    Query query;
    query.sql().setText(QStringLiteral(
        "select codigo, codigo / 4 quarto, nome, nascimento from app.pessoa where codigo = 2"));
    query.open();
    EXPECT_EQ(query.fieldByName(QStringLiteral("codigo")).dataType(), FieldType::Float);
    EXPECT_EQ(query.fieldByName(QStringLiteral("NOME")).dataType(), FieldType::String);
    EXPECT_EQ(query.fieldByName(QStringLiteral("NASCIMENTO")).dataType(), FieldType::DateTime);
    EXPECT_EQ(query.fieldByName(QStringLiteral("QUARTO")).asString(), QStringLiteral("0,5"));
    EXPECT_EQ(query.fieldByName(QStringLiteral("NASCIMENTO")).asDateTime(),
              QDateTime(QDate(1990, 1, 3), QTime(0, 0)));
    EXPECT_EQ(query.field(2).asString(), QStringLiteral("Nome 2"));
    EXPECT_EQ(query.field(0).displayLabel(), QStringLiteral("CODIGO"));
}

TEST_F(QueryTest, BeforeOpenBindsAndAfterOpenSeesTheRows)
{
    Query query;
    query.sql().setText(QStringLiteral("select nome from app.pessoa where codigo = :codigo"));
    query.beforeOpen = [](Query &q) { q.paramByName(QStringLiteral("codigo")).setAsFloat(3); };
    QString seen;
    query.afterOpen = [&](Query &q) { seen = q.field(0).asString(); };
    query.open();
    EXPECT_EQ(seen, QStringLiteral("Nome 3"));
}

TEST_F(QueryTest, GoingBackToTheFirstRowNeverRunsTheStatementAgain)
{
    Query query;
    query.sql().setText(QStringLiteral("select codigo from app.pessoa order by codigo"));
    query.open();
    EXPECT_EQ(query.recordCount(), 3);
    fixture.exec("DELETE FROM \"APP.PESSOA\"");
    query.first();
    EXPECT_EQ(query.field(0).asInteger(), 1);
    EXPECT_EQ(query.recordCount(), 3);
}

TEST_F(LargeQueryTest, OpeningReadsOnlyTheFirstRowAndViewsFetchTheRestOnDemand)
{
    Query query;
    query.sql().setText(QStringLiteral("select codigo, nome from app.pessoa"));
    query.open();
    EXPECT_EQ(query.fetchedRowCount(), 1);
    EXPECT_FALSE(query.allFetched());
    EXPECT_EQ(query.fetchMore(50), 50);
    EXPECT_EQ(query.fetchedRowCount(), 51);
    EXPECT_EQ(query.recordCount(), 1000);
    EXPECT_TRUE(query.allFetched());
}

TEST_F(LargeQueryTest, AUniDirectionalQueryWalksEveryRowKeepingOnlyTheCurrentOne)
{
    Query query;
    query.setUniDirectional(true);
    query.sql().setText(QStringLiteral("select codigo, nome from app.pessoa order by codigo"));
    query.open();
    qint64 expected = 1;
    for (query.first(); !query.eof(); query.next(), ++expected) {
        ASSERT_EQ(query.field(0).asInteger(), expected);
        ASSERT_EQ(query.field(1).asString(), QStringLiteral("Nome %1").arg(expected));
    }
    EXPECT_EQ(expected, 1001);
    EXPECT_EQ(query.recNo(), 1000);
    EXPECT_EQ(query.field(0).asInteger(), 1000); // the last row stays current at the end
}

TEST_F(QueryTest, AUniDirectionalQueryRefusesToGoBack)
{
    Query query;
    query.setUniDirectional(true);
    query.sql().setText(QStringLiteral("select codigo from app.pessoa order by codigo"));
    query.open();
    query.first(); // still on the first row: nothing to go back to
    query.next();
    EXPECT_THROW(query.prior(), DatabaseError);
    EXPECT_THROW(query.first(), DatabaseError);
    EXPECT_THROW(query.rowValue(0, 0), DatabaseError);
    EXPECT_THROW(query.recordCount(), DatabaseError);
    EXPECT_EQ(query.field(0).asInteger(), 2); // a refusal leaves the current row as it was
    query.last();
    EXPECT_EQ(query.field(0).asInteger(), 3);
}

TEST_F(QueryTest, AUniDirectionalQueryKeepsAnEditUntilItMovesOn)
{
    Query query;
    query.setUniDirectional(true);
    query.setCachedUpdates(true);
    query.sql().setText(QStringLiteral("select codigo, nome from app.pessoa order by codigo"));
    query.open();
    QSignalSpy changed(&query, &Query::rowChanged);
    query.edit();
    query.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Editado"));
    query.post();
    EXPECT_EQ(query.field(1).asString(), QStringLiteral("Editado"));
    query.edit();
    query.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("De novo"));
    query.next(); // posts the edit to the row it leaves, never to the next one
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(query.field(0).asInteger(), 2);
    EXPECT_EQ(query.field(1).asString(), QStringLiteral("Nome 2"));
}

TEST_F(QueryTest, CachedUpdatesEditTheRowsInMemoryOnly)
{
    Query query;
    query.setCachedUpdates(true);
    query.sql().setText(QStringLiteral("select codigo, nome from app.pessoa order by codigo"));
    query.open();
    QSignalSpy changed(&query, &Query::rowChanged);
    query.next();
    query.edit();
    query.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Editado"));
    query.post();
    EXPECT_EQ(changed.count(), 1);
    query.first();
    query.next();
    EXPECT_EQ(query.field(1).asString(), QStringLiteral("Editado"));

    Query check;
    check.sql().setText(QStringLiteral("select nome from app.pessoa where codigo = 2"));
    check.open();
    EXPECT_EQ(check.field(0).asString(), QStringLiteral("Nome 2"));
}

TEST_F(QueryTest, EditingRequiresCachedUpdatesAndEditMode)
{
    Query query;
    query.sql().setText(QStringLiteral("select nome from app.pessoa"));
    query.open();
    EXPECT_THROW(query.edit(), DatabaseError);
    EXPECT_THROW(query.field(0).setAsString(QStringLiteral("x")), DatabaseError);
}

TEST_F(QueryTest, ExecSqlRunsStatementsWithoutRows)
{
    Query insert;
    insert.sql().setText(QStringLiteral(
        "insert into app.pessoa (codigo, nome, nascimento) values (:c, :n, :d)"));
    insert.paramByName(QStringLiteral("c")).setAsFloat(10);
    insert.paramByName(QStringLiteral("n")).setAsString(QStringLiteral("Conceição"));
    insert.paramByName(QStringLiteral("d")).setAsDate(QDate(2026, 12, 15));
    insert.execSQL();
    EXPECT_EQ(insert.rowsAffected(), 1);

    Query query;
    query.sql().setText(QStringLiteral("select nome, nascimento from app.pessoa where codigo = 10"));
    query.open();
    EXPECT_EQ(query.field(0).asString(), QStringLiteral("Conceição"));
    EXPECT_EQ(query.field(1).asDateTime().date(), QDate(2026, 12, 15));
}

TEST_F(QueryTest, EmptyTextParameterReachesTheDatabaseAsNull)
{
    Query query;
    query.sql().setText(
        QStringLiteral("select count(*) from app.pessoa where nvl(:t, 'vazio') = 'vazio'"));
    query.paramByName(QStringLiteral("t")).setAsString(QString());
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 3);
}

TEST_F(QueryTest, DatabaseErrorsKeepOracleCodes)
{
    Query query;
    query.sql().setText(QStringLiteral("select x from app.nada"));
    try {
        query.open();
        FAIL();
    } catch (const oracle::OracleError &error) {
        EXPECT_EQ(error.code(), 942);
    }
    EXPECT_FALSE(query.isActive());
}

} // namespace
