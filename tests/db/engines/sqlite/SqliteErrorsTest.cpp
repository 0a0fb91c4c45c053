/*
 * Checks how oracleErrorFor turns an SQLite result code and message into an Oracle error number
 * and text. The rows of the table are run as separate test instances that share no state, so one
 * failing row leaves the others to run. The message is compared whole, so a change of wording
 * fails here even when the number stays right.
 */
#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "support/RowName.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace platform::db::sqlite {
namespace {

// Rows are written as plain aggregates, so the order of these fields is the order of the values in
// the table below: the SQLite side first, then the Oracle side.
struct ErrorCase
{
    // Handed to RowName as a member pointer to label the instance; GoogleTest wants these labels
    // unique and made of letters, digits or underscores.
    const char *name;
    // Many rows share SQLITE_ERROR and differ only in their message, so the code alone cannot
    // decide the result; constraint rows use SQLite's extended codes.
    int sqliteCode;
    const char *sqliteMessage;
    int oracleCode;
    // Includes the prefix with the number padded to five digits: code 1 is expected as ORA-00001,
    // code 942 as ORA-00942.
    const char *oracleMessage;
};

class SqliteErrorMapping : public testing::TestWithParam<ErrorCase>
{
};

// A unique violation names the table once and drops the columns, so "TALMO.T.A, TALMO.T.B" gives
// (TALMO.T), while a NOT NULL violation keeps the column and quotes the three parts one by one.
TEST_P(SqliteErrorMapping, GivesOraclesCodeAndWording)
{
    const ErrorCase &c = GetParam();
    const oracle::OracleError error = oracleErrorFor(c.sqliteCode, c.sqliteMessage);
    EXPECT_EQ(error.code(), c.oracleCode);
    EXPECT_STREQ(error.what(), c.oracleMessage);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SqliteErrorMapping, testing::Values(
    // raised by the engine's own functions: the code travels inside the message
    ErrorCase{"OraclesCodeInTheMessage",
              SQLITE_ERROR, "ORA-01722: invalid number", 1722, "ORA-01722: invalid number"},
    ErrorCase{"ApplicationErrorInTheMessage",
              SQLITE_ERROR, "ORA-20001: Empresa inválida", 20001, "ORA-20001: Empresa inválida"},
    ErrorCase{"UniqueConstraint",
              SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: TALMO.EMPRESA.CODIGO", 1,
              "ORA-00001: unique constraint (TALMO.EMPRESA) violated"},
    ErrorCase{"PrimaryKeyOfTwoColumns", SQLITE_CONSTRAINT_PRIMARYKEY,
              "UNIQUE constraint failed: TALMO.T.A, TALMO.T.B", 1,
              "ORA-00001: unique constraint (TALMO.T) violated"},
    ErrorCase{"NotNullConstraint",
              SQLITE_CONSTRAINT_NOTNULL, "NOT NULL constraint failed: TALMO.EMPRESA.CODIGO",
              1400, "ORA-01400: cannot insert NULL into (\"TALMO\".\"EMPRESA\".\"CODIGO\")"},
    ErrorCase{"NoSuchTable", SQLITE_ERROR, "no such table: TALMO.NADA", 942,
              "ORA-00942: table or view does not exist"},
    ErrorCase{"NoSuchColumn",
              SQLITE_ERROR, "no such column: X", 904, "ORA-00904: \"X\": invalid identifier"},
    ErrorCase{"DatabaseLocked", SQLITE_BUSY, "database is locked", 54,
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
    ErrorCase{"AmbiguousColumn", SQLITE_ERROR, "ambiguous column name: ID", 918,
              "ORA-00918: column ambiguously defined"},
    // the engine's limits are named, never an internal error
    ErrorCase{"TooManyCompoundQueries", SQLITE_ERROR, "too many terms in compound SELECT", 3001,
              "ORA-03001: unimplemented feature: more than 500 queries joined by UNION, "
              "UNION ALL, MINUS or INTERSECT"},
    ErrorCase{"ExpressionTooDeep",
              SQLITE_ERROR, "Expression tree is too large (maximum depth 1000)", 3001,
              "ORA-03001: unimplemented feature: expressions nested this deeply (Expression "
              "tree is too large (maximum depth 1000))"},
    ErrorCase{"SubqueriesTooDeep", SQLITE_ERROR, "parser stack overflow", 3001,
              "ORA-03001: unimplemented feature: subqueries nested this deeply"},
    ErrorCase{"SyntaxError", SQLITE_ERROR, "near \"x\": syntax error", 3001,
              "ORA-03001: unimplemented feature: a statement the embedded engine cannot run "
              "(near \"x\": syntax error)"},
    ErrorCase{"DiskFull", SQLITE_FULL, "database or disk is full", 1653,
              "ORA-01653: unable to extend table (database or disk is full)"}),
    RowName<&ErrorCase::name>());
// clang-format on

} // namespace
} // namespace platform::db::sqlite
