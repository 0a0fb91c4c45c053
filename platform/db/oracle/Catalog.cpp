#include "platform/db/oracle/Catalog.h"

#include <algorithm>
#include <cctype>

namespace platform::db::oracle {

namespace {
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}
} // namespace

const ColumnDef *TableDef::findColumn(std::string_view columnName) const
{
    for (const ColumnDef &column : columns)
        if (equalsIgnoringCase(column.name, columnName))
            return &column;
    return nullptr;
}

std::string RoutineDef::qualifiedName() const
{
    return package.empty() ? schema + "." + name : schema + "." + package + "." + name;
}

std::string RoutineDef::sqliteName() const
{
    return package.empty() ? schema + "__" + name : schema + "__" + package + "__" + name;
}

namespace {

std::string lowerCase(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::string RoutineDef::serverName() const
{
    return lowerCase(package.empty() ? schema + "." + name : schema + "." + package + "__" + name);
}

std::string TableDef::serverName() const
{
    return lowerCase(sessionScoped ? "pg_temp." + name : schema + "." + name);
}

void Catalog::addTable(TableDef table)
{
    m_tables.push_back(std::move(table));
}

void Catalog::addRoutine(RoutineDef routine)
{
    m_routines.push_back(std::move(routine));
}

const TableDef *Catalog::findTable(std::string_view schema, std::string_view name) const
{
    const TableDef *found = nullptr;
    for (const TableDef &table : m_tables) {
        if (!equalsIgnoringCase(table.name, name))
            continue;
        if (!schema.empty()) {
            if (equalsIgnoringCase(table.schema, schema))
                return &table;
            continue;
        }
        if (found)
            return nullptr; // a bare name held by two schemas is ambiguous
        found = &table;
    }
    return found;
}

const RoutineDef *Catalog::findRoutine(std::string_view schema, std::string_view package,
                                       std::string_view name) const
{
    for (const RoutineDef &routine : m_routines)
        if (equalsIgnoringCase(routine.schema, schema)
            && equalsIgnoringCase(routine.package, package)
            && equalsIgnoringCase(routine.name, name))
            return &routine;
    return nullptr;
}

} // namespace platform::db::oracle
