/*
 * Checks the data type that analysis gives to the output columns of a query. One table of cases
 * goes through typeOf, which wraps an expression in a SELECT over s.t, analyzes it with two fixed
 * bind types and reads the first column's type. The other two tests analyze whole statements,
 * following types out of a derived table and across a UNION ALL.
 */
#include "TransformHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::db::oracle;
using talmo::tests::analyzed;

namespace {

// Types are compared as text so that a failed check prints "Date" rather than a bare enum value.
// Each new DataType needs its own case here, since two unlisted types would both come out as "?"
// and compare equal.
const char *name(DataType type)
{
    switch (type) {
    case DataType::Unknown:
        return "Unknown";
    case DataType::Number:
        return "Number";
    case DataType::Varchar2:
        return "Varchar2";
    case DataType::Date:
        return "Date";
    case DataType::Blob:
        return "Blob";
    }
    return "?";
}

// The inferred type of one select item over S.T.
DataType typeOf(const std::string &expression)
{
    // The keys are in upper case although the SQL writes :d and :n, so a bind is found whatever
    // its case in the statement. :untyped has no entry, which is how its case gets Unknown.
    const BindTypes binds { { "D", DataType::Date }, { "N", DataType::Number } };
    const Statement statement = analyzed("SELECT " + expression + " FROM s.t t", binds);
    return statement.query->columns.at(0).type;
}

} // namespace

TEST(TypeInference, TypesEveryKindOfExpression)
{
    // The first typed result decides for NVL, COALESCE and CASE: a NULL before t.d still gives
    // Date. DECODE differs, because a literal NULL as its first result makes it Varchar2, so
    // DECODE(t.n, 0, NULL, 5) is text despite the 5. Otherwise its first result wins over the
    // default: 1 before 'x' gives Number.
    const struct
    {
        const char *expression;
        DataType type;
    } cases[] = {
        // Literals, binds, columns, pseudo-columns.
        { "1", DataType::Number },
        { "'a'", DataType::Varchar2 },
        { "NULL", DataType::Unknown },
        { "DATE '2024-01-31'", DataType::Date },
        { ":d", DataType::Date },
        { ":n", DataType::Number },
        { ":untyped", DataType::Unknown },
        { "t.n", DataType::Number },
        { "v", DataType::Varchar2 },
        { "t.d", DataType::Date },
        { "t.b", DataType::Blob },
        { "SYSDATE", DataType::Date },
        { "USER", DataType::Varchar2 },
        { "t.ROWID", DataType::Varchar2 },
        // Operators.
        { "t.n + 1", DataType::Number },
        { "-t.n", DataType::Number },
        { "t.n / t.k", DataType::Number },
        { "t.v || 1", DataType::Varchar2 },
        { "(t.n)", DataType::Number },
        // Built-ins.
        { "TO_DATE(t.v)", DataType::Date },
        { "TO_DATE(t.v, 'DD/MM/YYYY')", DataType::Date },
        { "TRUNC(t.d)", DataType::Date },
        { "TRUNC(t.n, 2)", DataType::Number },
        { "ROUND(:d)", DataType::Date },
        { "ROUND(t.n * 2, 2)", DataType::Number },
        { "TO_CHAR(t.d, 'DD/MM/YYYY')", DataType::Varchar2 },
        { "TO_CHAR(t.n, '09')", DataType::Varchar2 },
        { "TO_NUMBER(t.v)", DataType::Number },
        { "SUBSTR(t.v, 1, 250)", DataType::Varchar2 },
        { "UPPER(t.n)", DataType::Varchar2 },
        { "LOWER(t.v)", DataType::Varchar2 },
        { "LENGTH(t.v)", DataType::Number },
        { "ABS(t.v)", DataType::Number },
        { "DECODE(t.n, 1, t.d)", DataType::Date },
        { "DECODE(t.n, 1, 'x', 2)", DataType::Varchar2 },
        { "DECODE(t.v, 'A', 1, 'x')", DataType::Number },
        { "DECODE(t.n, 0, NULL, 5)", DataType::Varchar2 },
        { "NVL(t.d, SYSDATE)", DataType::Date },
        { "NVL(NULL, t.n)", DataType::Number },
        { "COALESCE(NULL, :untyped, t.d)", DataType::Date },
        { "CASE WHEN t.n = 1 THEN NULL ELSE t.d END", DataType::Date },
        { "CASE t.v WHEN 'a' THEN 1 END", DataType::Number },
        // Aggregates.
        { "MAX(t.d)", DataType::Date },
        { "MIN(t.v)", DataType::Varchar2 },
        { "SUM(t.n)", DataType::Number },
        { "AVG(t.n)", DataType::Number },
        { "COUNT(*)", DataType::Number },
        { "COUNT(DISTINCT t.v)", DataType::Number },
        // Routines and subqueries.
        { "S.PKG.F(1, SYSDATE)", DataType::Number },
        { "S.G", DataType::Varchar2 },
        { "s.g()", DataType::Varchar2 },
        { "(SELECT MAX(u.d) FROM s.u u)", DataType::Date },
        { "(SELECT u.v FROM s.u u WHERE u.n = t.n)", DataType::Varchar2 },
    };
    for (const auto &c : cases) {
        // Names the expression in a failure, as all cases share one line of checks and the loop
        // runs on after a mismatch.
        SCOPED_TRACE(c.expression);
        EXPECT_STREQ(name(typeOf(c.expression)), name(c.type));
    }
}

TEST(TypeInference, TypesDerivedTableColumnsFromTheirSelectList)
{
    const BindTypes binds { { "DATA_INICIAL", DataType::Date } };
    const Statement statement
        = analyzed("select data_inicial, valor, tipo from (select :data_inicial data_inicial, "
                   "ROUND(t.n, 2) valor, 'P' tipo from s.t t)",
                   binds);
    const std::vector<ExposedColumn> &columns = statement.query->columns;
    // An assertion, not an expectation, because the lines below index three columns.
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_STREQ(name(columns[0].type), "Date");
    EXPECT_STREQ(name(columns[1].type), "Number");
    EXPECT_STREQ(name(columns[2].type), "Varchar2");
}

TEST(TypeInference, TakesAUnionColumnsTypeFromTheFirstTypedBranch)
{
    // The first branch's NULL has no type, so column 0 must look on to t.d for Date, while column
    // 1 is already Number from the literal 1.
    const Statement statement
        = analyzed("select null, 1 from dual union all select t.d, t.n from s.t t");
    EXPECT_STREQ(name(statement.query->columns[0].type), "Date");
    EXPECT_STREQ(name(statement.query->columns[1].type), "Number");
}
