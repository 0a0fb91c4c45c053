/*
 * Turns the catalog's table and index descriptions into PostgreSQL text and runs none of it. Names
 * pass through lowerCase and stay unquoted, so the separate statements for a table, its key and
 * its indexes agree on its name. The key and index statements name an existing table, so they must
 * run after its CREATE TABLE.
 */
#include "erpdb/postgres/ServerSchemaSql.h"

#include "platform/db/oracle/print/ServerFunctions.h"

#include <cctype>

namespace erpdb::postgres {

std::string lowerCase(std::string name)
{
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char &c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string tableName(const std::string &schema, const std::string &table)
{
    return lowerCase(schema + '.' + table);
}

std::string createTableSql(const ErpTable &table)
{
    std::string sql = "CREATE TABLE " + tableName(table.schema, table.name) + " (";
    const char *separator = "\n    ";
    for (const ErpColumn &column : table.columns) {
        sql += separator + lowerCase(column.name) + ' ' + platform::db::oracle::serverType(column.type);
        separator = ",\n    ";
        if (column.role != ErpColumn::Role::Plain)
            sql += " NOT NULL";
        // The default is pasted in as SQL, so a text default must already carry its quotes.
        if (!column.defaultValue.empty())
            sql += " DEFAULT " + column.defaultValue;
    }
    return sql + "\n)";
}

std::string primaryKeySql(const ErpTable &table)
{
    std::string columns;
    for (const std::string &column : table.primaryKey())
        columns += (columns.empty() ? "" : ", ") + lowerCase(column);
    if (columns.empty())
        return {};
    return "ALTER TABLE " + tableName(table.schema, table.name) + " ADD PRIMARY KEY (" + columns
        + ')';
}

std::string createIndexSql(const ErpIndex &index)
{
    // Columns A and B of S.T give "CREATE INDEX ix_t_a_b ON s.t (a, b)".
    std::string name = "ix_" + lowerCase(index.table);
    std::string columns;
    for (const std::string &column : index.columns) {
        name += '_' + lowerCase(column);
        columns += (columns.empty() ? "" : ", ") + lowerCase(column);
    }
    return "CREATE INDEX " + name + " ON " + tableName(index.schema, index.table) + " (" + columns
        + ')';
}

} // namespace erpdb::postgres
