/*
 * Builds the SQL strings for tables, views and indexes from their ErpTable and ErpIndex
 * descriptions; nothing here runs them. Schema and name share one quoted identifier, dot included,
 * so an index finds its table only if both spell the name the same way.
 */
#include "erpdb/sqlite/SqliteSchemaSql.h"

#include "platform/core/Error.h"
#include "platform/db/oracle/RuntimeFunctions.h"

namespace erpdb {

using platform::db::oracle::DataType;

namespace {

std::string quoted(const std::string &name)
{
    return '"' + name + '"';
}

const char *declaredType(DataType type)
{
    switch (type) {
    case DataType::Number:
        return "NUMBER";
    case DataType::Date:
        return "DATE";
    case DataType::Blob:
        return "BLOB";
    case DataType::Varchar2:
    case DataType::Unknown:
        break;
    }
    return "VARCHAR2";
}

} // namespace

std::string createTableSql(const ErpTable &table)
{
    const std::vector<std::string> key = table.primaryKey();
    // Only a column declared exactly INTEGER becomes SQLite's row id; NUMBER PRIMARY KEY would get
    // a separate index. Other keys are written as a clause after the columns.
    const bool rowIdKey = key.size() == 1 && [&] {
        for (const ErpColumn &column : table.columns)
            if (column.name == key.front())
                return column.type == DataType::Number;
        return false;
    }();

    std::string sql = "CREATE TABLE " + quoted(table.storageName()) + " (";
    const char *separator = "\n    ";
    for (const ErpColumn &column : table.columns) {
        sql += separator + quoted(column.name) + ' ';
        separator = ",\n    ";
        if (rowIdKey && column.name == key.front()) {
            sql += "INTEGER NOT NULL PRIMARY KEY";
            continue;
        }
        sql += declaredType(column.type);
        // SQLite lets NULL into primary key columns other than the row id, so the constraint is
        // written out.
        if (column.role != ErpColumn::Role::Plain)
            sql += " NOT NULL";
        // Pasted as SQL text: a string default must already carry its own quotes.
        if (!column.defaultValue.empty())
            sql += " DEFAULT " + column.defaultValue;
    }
    if (!rowIdKey && !key.empty()) {
        sql += ",\n    PRIMARY KEY (";
        for (std::size_t i = 0; i < key.size(); ++i)
            sql += (i ? ", " : "") + quoted(key[i]);
        sql += ')';
    }
    return sql + "\n)";
}

std::string createViewSql(const ErpTable &view)
{
    // The user function is called when the view is read, not when this text is built.
    if (view.storageName() == "TALMO.EMPRESAS_PERMITIDAS")
        return "CREATE VIEW " + quoted(view.storageName())
            + " AS SELECT CODIGO_EMPRESA FROM \"TALMO.USUARIO_EMPRESA\" WHERE USUARIO = "
            + platform::db::oracle::runtime::User + "()";
    throw platform::Error("No definition for the view " + view.storageName());
}

std::string createIndexSql(const ErpIndex &index)
{
    // Table T of schema S with columns A, B gives "S.IX_T_A_B" ON "S.T" ("A", "B").
    std::string name = index.table;
    std::string columns;
    for (const std::string &column : index.columns) {
        name += '_' + column;
        columns += (columns.empty() ? "" : ", ") + quoted(column);
    }
    return "CREATE INDEX " + quoted(index.schema + ".IX_" + name) + " ON "
        + quoted(index.schema + '.' + index.table) + " (" + columns + ')';
}

} // namespace erpdb
