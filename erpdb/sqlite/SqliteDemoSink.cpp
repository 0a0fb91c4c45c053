/*
 * Writes generated demo rows into SQLite, one INSERT per row. The statement text is built on a
 * table's first row and reused for the later ones. The sink opens no transaction, so the caller
 * should hold one around a bulk load.
 */
#include "erpdb/sqlite/SqliteDemoSink.h"

#include "platform/db/engines/sqlite/SqliteStatement.h"
#include "platform/db/engines/sqlite/StatementCache.h"

namespace erpdb {

using platform::db::sqlite::SqliteStatement;
using platform::db::sqlite::StatementCache;
using platform::db::values::Value;

namespace {

// INSERT INTO "SCHEMA.NAME" (A, B) VALUES (?1, ?2)
std::string insertSql(const DemoTable &table)
{
    std::string columns;
    std::string values;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        columns += (i ? ", " : "") + table.columns[i];
        values += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return "INSERT INTO \"" + table.schema + '.' + table.name + "\" (" + columns + ") VALUES ("
        + values + ')';
}

} // namespace

SqliteDemoSink::SqliteDemoSink(sqlite3 *db)
    : m_statements(std::make_shared<StatementCache>(db))
{
}

SqliteDemoSink::~SqliteDemoSink() = default;

void SqliteDemoSink::write(const DemoTable &table, std::span<const Value> row)
{
    // The key is the table's address, so a DemoTable must stay in place and unchanged while the
    // sink lives.
    auto found = m_inserts.find(&table);
    if (found == m_inserts.end())
        found = m_inserts.emplace(&table, insertSql(table)).first;
    SqliteStatement statement(m_statements, found->second);
    // SQLite numbers parameters from 1; the row's values must follow the order of table.columns.
    int index = 1;
    for (const Value &value : row)
        statement.bind(index++, value);
    statement.step();
}

} // namespace erpdb
