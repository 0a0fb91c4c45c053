#include "platform/db/engines/sqlite/SqliteErrors.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace platform::db::sqlite {
namespace {

struct ErrorCase
{
    int sqliteCode;
    const char *sqliteMessage;
    int oracleCode;
    const char *oracleMessage;
};

class SqliteErrorMapping : public testing::TestWithParam<ErrorCase>
{
};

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
    ErrorCase{SQLITE_ERROR, "ORA-01722: invalid number", 1722, "ORA-01722: invalid number"},
    ErrorCase{SQLITE_ERROR, "ORA-20001: Empresa inválida", 20001, "ORA-20001: Empresa inválida"},
    ErrorCase{SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: TALMO.EMPRESA.CODIGO", 1,
              "ORA-00001: unique constraint (TALMO.EMPRESA) violated"},
    ErrorCase{SQLITE_CONSTRAINT_PRIMARYKEY,
              "UNIQUE constraint failed: TALMO.T.A, TALMO.T.B", 1,
              "ORA-00001: unique constraint (TALMO.T) violated"},
    ErrorCase{SQLITE_CONSTRAINT_NOTNULL, "NOT NULL constraint failed: TALMO.EMPRESA.CODIGO",
              1400, "ORA-01400: cannot insert NULL into (\"TALMO\".\"EMPRESA\".\"CODIGO\")"},
    ErrorCase{SQLITE_ERROR, "no such table: TALMO.NADA", 942,
              "ORA-00942: table or view does not exist"},
    ErrorCase{SQLITE_ERROR, "no such column: X", 904, "ORA-00904: \"X\": invalid identifier"},
    ErrorCase{SQLITE_BUSY, "database is locked", 54,
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
    ErrorCase{SQLITE_ERROR, "ambiguous column name: ID", 918,
              "ORA-00918: column ambiguously defined"},
    // the engine's limits are named, never an internal error
    ErrorCase{SQLITE_ERROR, "too many terms in compound SELECT", 3001,
              "ORA-03001: unimplemented feature: more than 500 queries joined by UNION, "
              "UNION ALL, MINUS or INTERSECT"},
    ErrorCase{SQLITE_ERROR, "Expression tree is too large (maximum depth 1000)", 3001,
              "ORA-03001: unimplemented feature: expressions nested this deeply (Expression "
              "tree is too large (maximum depth 1000))"},
    ErrorCase{SQLITE_ERROR, "parser stack overflow", 3001,
              "ORA-03001: unimplemented feature: subqueries nested this deeply"},
    ErrorCase{SQLITE_ERROR, "near \"x\": syntax error", 3001,
              "ORA-03001: unimplemented feature: a statement the embedded engine cannot run "
              "(near \"x\": syntax error)"},
    ErrorCase{SQLITE_FULL, "database or disk is full", 1653,
              "ORA-01653: unable to extend table (database or disk is full)"}));
// clang-format on

} // namespace
} // namespace platform::db::sqlite
