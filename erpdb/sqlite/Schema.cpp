/*
 * Lays out a new ERP database on an open SQLite connection. create marks the file, makes the
 * tables and views from the catalog, then inserts the error wording and the configuration row;
 * createIndexes adds the indexes and needs those tables to exist. Neither opens a transaction, so
 * the caller decides what is committed together.
 */
#include "erpdb/sqlite/Schema.h"

#include "erpdb/ErrorWording.h"
#include "erpdb/Tables.h"
#include "erpdb/sqlite/RoutineStatements.h"
#include "erpdb/sqlite/SqliteSchemaSql.h"
#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace erpdb {

using platform::db::sqlite::SqliteStatement;
using platform::db::values::Value;

namespace {

// Marks the file as an ERP database, and the version of its layout.
// 1413565517 is "TALM" in ASCII.
constexpr const char *FileMarks = "PRAGMA application_id = 1413565517; PRAGMA user_version = 1";

void execute(sqlite3 *db, const std::string &sql)
{
    platform::db::sqlite::checkSqlite(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
}

void run(SqliteStatement &statement)
{
    while (statement.step()) { }
}

} // namespace

void Schema::create(sqlite3 *db)
{
    execute(db, FileMarks);
    for (const ErpTable &table : erpTables()) {
        // Per-session tables do not belong in the file, so they are left out here.
        if (table.sessionScoped)
            continue;
        execute(db, table.view ? createViewSql(table) : createTableSql(table));
    }

    for (const auto &[code, message] : ErrorWording::standardMessages()) {
        // The SQL is the same on every pass and goes through the connection's routine cache; only
        // the two bound values change.
        SqliteStatement insert(
            RoutineStatements::of(db),
            "INSERT INTO \"TALMO.MENSAGEM_ERRO\" (CODIGO, MENSAGEM) VALUES (?1, ?2)");
        insert.bind(1, Value::fromText(code));
        insert.bind(2, Value::fromText(message));
        run(insert);
    }
    // The ERP approves payments before they are made.
    execute(db, "INSERT INTO \"TALMO.CONFIG_TALMO\" (APROVACAO_PAGAMENTO) VALUES (1)");
}

void Schema::createIndexes(sqlite3 *db)
{
    for (const ErpIndex &index : erpIndexes())
        execute(db, createIndexSql(index));
}

} // namespace erpdb
