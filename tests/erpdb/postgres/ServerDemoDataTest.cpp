// The demo data loaded on the server through COPY is the embedded database's: the same seed
// gives, table by table, the same rows counted and added up column by column.
#include "support/server/ServerTestDatabase.h"
#include "erpdb/ErpTestDatabase.h"
#include "erpdb/Tables.h"
#include "erpdb/postgres/CreateServerDatabase.h"
#include "erpdb/postgres/ServerSchemaSql.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

using erpdb::DemoData;
using erpdb::ErpColumn;
using erpdb::ErpTable;
using server_test::ServerTestDatabase;
using erpdb_tests::ErpTestDatabase;
using platform::db::oracle::DataType;

// What a column adds up to, in SQL both engines read alike: numbers in ten-thousandths
// (the finest the demo data uses), dates by their first and last day and how many differ,
// texts and blobs by their length in characters or bytes.
std::string columnTotals(const ErpColumn &column, bool server)
{
    const std::string name = erpdb::postgres::lowerCase(column.name);
    switch (column.type) {
    case DataType::Number:
        return server ? "round(sum(" + name + ") * 10000)::bigint::text"
                      : "CAST(ROUND(SUM(" + name + ") * 10000) AS INTEGER)";
    case DataType::Date:
        return server ? "min(" + name + ")::text || ' ' || max(" + name
                + ")::text || ' ' || count(DISTINCT " + name + ")"
                      : "MIN(" + name + ") || ' ' || MAX(" + name + ") || ' ' || COUNT(DISTINCT "
                + name + ")";
    case DataType::Blob:
        return server ? "sum(octet_length(" + name + "))" : "SUM(LENGTH(" + name + "))";
    case DataType::Varchar2:
    case DataType::Unknown:
        break;
    }
    return server ? "sum(length(" + name + "))" : "SUM(LENGTH(" + name + "))";
}

std::string totalsSql(const ErpTable &table, bool server)
{
    std::string sql = server ? "SELECT count(*)::text" : "SELECT COUNT(*)";
    for (const ErpColumn &column : table.columns)
        sql += server ? " || '|' || coalesce((" + columnTotals(column, true) + ")::text, '')"
                      : " || '|' || IFNULL(" + columnTotals(column, false) + ", '')";
    if (server)
        return sql + " FROM " + erpdb::postgres::tableName(table.schema, table.name);
    return sql + " FROM \"" + table.storageName() + "\"";
}

std::string embeddedTotals(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *statement = nullptr;
    std::string result = "error";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
}

TEST(ServerDemoData, TheSameSeedGivesTheEmbeddedDatabasesRows)
{
    SKIP_WITHOUT_TEST_CLUSTER();
    const DemoData::Options options { 1500, 7 };
    ErpTestDatabase embedded(options);
    ServerTestDatabase server;
    erpdb::DatabaseSetup setup;
    setup.rolePassword = ErpTestDatabase::RolePassword;
    setup.demo = options;
    erpdb::postgres::createServerDatabase(server.uri(), setup);
    const auto db = server.connect();

    for (const ErpTable &table : erpdb::erpTables()) {
        if (table.sessionScoped || table.view)
            continue;
        EXPECT_EQ(server_test::scalar(*db, totalsSql(table, true)),
                  embeddedTotals(embedded.session().sqlite(), totalsSql(table, false)))
            << table.storageName();
    }
    EXPECT_EQ(server_test::scalar(*db, "SELECT count(*) FROM talmo_fin.titulo_pagar"),
              "1500");
}

} // namespace
