#pragma once

#include "platform/db/oracle/DataType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db::oracle {

struct ColumnDef
{
    std::string name; // upper case
    DataType type = DataType::Varchar2;
    bool nullable = true;
};

// The embedded engine's schema of per-session tables: an in-memory database attached to each
// connection, so that they never touch a file while the engine's sorts may.
inline constexpr const char *EmbeddedSessionSchema = "session";

struct TableDef
{
    std::string schema; // upper case, e.g. TALMO_FIN
    std::string name;   // upper case, e.g. TITULO_PAGAR
    std::vector<ColumnDef> columns;
    // Per-session tables live in each connection's own schema (EmbeddedSessionSchema, pg_temp).
    bool sessionScoped = false;
    // Views are created by the database's own set-up; the catalog only describes them.
    bool view = false;

    // Name of the table in the SQLite file: "SCHEMA.NAME" (a quoted identifier).
    std::string storageName() const { return schema + "." + name; }
    // Name of the table on the server: schema.name in lower case; a per-session table is a
    // temporary table of that name (without its schema) in the session's own pg_temp.
    std::string serverName() const;
    const ColumnDef *findColumn(std::string_view name) const; // case-insensitive
};

// A stored function or procedure, called as schema.package.name or schema.name.
struct RoutineDef
{
    std::string schema;  // upper case
    std::string package; // upper case; empty for a standalone routine
    std::string name;    // upper case
    std::vector<DataType> argumentTypes;
    int requiredArguments = 0; // the rest are optional
    DataType returnType = DataType::Unknown;
    bool procedure = false;

    std::string qualifiedName() const; // SCHEMA.PACKAGE.NAME
    // Name of the SQLite function that implements a stored function: SCHEMA__PACKAGE__NAME.
    std::string sqliteName() const;
    // Name of the server's function (a procedure is a function returning void): packages
    // have no counterpart there, so a package's routine is schema.package__name, lower case.
    std::string serverName() const;
};

// What the translator knows of the database: its tables, views and stored routines.
class Catalog
{
public:
    void addTable(TableDef table);
    void addRoutine(RoutineDef routine);

    // Lookups ignore case. An empty schema finds a table by its bare name when exactly one
    // schema holds a table of that name.
    const TableDef *findTable(std::string_view schema, std::string_view name) const;
    const RoutineDef *findRoutine(std::string_view schema, std::string_view package,
                                  std::string_view name) const;

    const std::vector<TableDef> &tables() const { return m_tables; }
    const std::vector<RoutineDef> &routines() const { return m_routines; }

private:
    std::vector<TableDef> m_tables;
    std::vector<RoutineDef> m_routines;
};

} // namespace platform::db::oracle
