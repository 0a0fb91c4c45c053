/*
 * Drives a QueryPipeline over a live query on app.pessoa and checks its cursor, field lookup and
 * text formatting. The fixture ties the database to the session of a DbFixture and gives the query
 * a default statement; a test that needs another one replaces the text before pipeline.open().
 * Rows are then read through the pipeline, not through the query.
 */
#include "db/DbFixture.h"
#include "support/QtPrinters.h"

#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/QueryPipeline.h"

#include <gtest/gtest.h>

using platform::report::QueryPipeline;

namespace {

class QueryPipelineTest : public ::testing::Test
{
protected:
    QueryPipelineTest()
    {
        database.setHandle(&fixture.session());
        query.sql().setText(
            QStringLiteral("select codigo, nome, nascimento from app.pessoa order by codigo"));
    }

    dbtest::DbFixture fixture{3};
    platform::db::Database database{QStringLiteral("Data_Base")};
    platform::db::Query query;
    // Refers to query, so it must stay declared after it: members are built in order and destroyed
    // in reverse.
    QueryPipeline pipeline{query};
};

TEST_F(QueryPipelineTest, WalksEveryRowAndKeepsTheLastOneCurrentPastTheEnd)
{
    pipeline.open();
    pipeline.first();
    QStringList names;
    while (!pipeline.eof()) {
        names << pipeline.fieldValue(QStringLiteral("nome")).toString();
        pipeline.next();
    }
    EXPECT_EQ(names, (QStringList{"Nome 1", "Nome 2", "Nome 3"}));
    EXPECT_EQ(pipeline.fieldValue(QStringLiteral("CODIGO")).toLongLong(), 3);
}

TEST_F(QueryPipelineTest, OpeningRunsTheBeforeOpenHandlerOnceAndClosingReleasesTheQuery)
{
    int binds = 0;
    query.sql().setText(QStringLiteral("select nome from app.pessoa where codigo = :codigo"));
    query.beforeOpen = [&binds](platform::db::Query &q) {
        ++binds;
        q.paramByName(QStringLiteral("codigo")).setAsInteger(2);
    };
    pipeline.open();
    // Opening an open pipeline must not call the handler again, hence the count of one.
    pipeline.open();
    EXPECT_EQ(binds, 1);
    // open() alone already stands on the first row, so no first() is needed before reading.
    EXPECT_EQ(pipeline.displayText(QStringLiteral("NOME")), QStringLiteral("Nome 2"));
    pipeline.close();
    EXPECT_FALSE(query.isActive());
}

TEST_F(QueryPipelineTest, AnEmptyResultIsEmptyAndAtTheEnd)
{
    query.sql().setText(QStringLiteral("select codigo from app.pessoa where codigo < 0"));
    pipeline.open();
    pipeline.first();
    EXPECT_TRUE(pipeline.isEmpty());
    EXPECT_TRUE(pipeline.eof());
    // A known field without a row gives an invalid QVariant, whereas an unknown name throws.
    EXPECT_FALSE(pipeline.fieldValue(QStringLiteral("codigo")).isValid());
}

TEST_F(QueryPipelineTest, AnUnknownFieldIsAnErrorThatNamesIt)
{
    pipeline.open();
    try {
        pipeline.fieldValue(QStringLiteral("SALARIO"));
        FAIL() << "no error";
    } catch (const platform::Error &e) {
        EXPECT_NE(std::string(e.what()).find("SALARIO"), std::string::npos);
    }
}

TEST_F(QueryPipelineTest, DatesComeAsDateTimesAndShowInTheShortDateFormat)
{
    // Day 5 and month 3 differ, so swapping them would give 3 May instead of 5 March and fail.
    query.sql().setText(QStringLiteral(
        "select to_date('05/03/2026', 'dd/mm/yyyy') d from dual"));
    pipeline.open();
    EXPECT_EQ(pipeline.fieldValue(QStringLiteral("D")).toDateTime().date(), QDate(2026, 3, 5));
    EXPECT_EQ(pipeline.displayText(QStringLiteral("D")), QStringLiteral("05/03/2026"));
}

} // namespace
