/*
 * Builds the SQL text that creates a catalog table in SQLite, quoting its names and mapping its
 * column types.
 */
#include "platform/db/engines/sqlite/SqliteTables.h"

namespace platform::db::sqlite {

namespace {

const char *affinity(oracle::DataType type)
{
    switch (type) {
    case oracle::DataType::Number:
        return "NUMERIC";
    case oracle::DataType::Varchar2:
    case oracle::DataType::Date:
        return "TEXT";
    case oracle::DataType::Blob:
        return "BLOB";
    // With no declared type, SQLite stores the column's values unconverted.
    case oracle::DataType::Unknown:
        break;
    }
    return "";
}

} // namespace

std::string quotedIdentifier(const std::string &name)
{
    std::string quoted = "\"";
    // Doubling keeps an inner quote from ending the identifier: A"B becomes "A""B".
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string createTableStatement(const oracle::TableDef &table, const std::string &schema)
{
    // The storage name is quoted whole, so its dot stays part of the table name; only the schema
    // prefix, left unquoted, selects an attached database.
    std::string sql = "CREATE TABLE IF NOT EXISTS " + (schema.empty() ? "" : schema + ".")
        + quotedIdentifier(table.storageName()) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const oracle::ColumnDef &column = table.columns[i];
        sql += (i ? ", " : "") + quotedIdentifier(column.name) + " " + affinity(column.type);
        if (!column.nullable)
            sql += " NOT NULL";
    }
    return sql + ")";
}

} // namespace platform::db::sqlite
