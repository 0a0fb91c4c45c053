#include "platform/db/engines/postgres/PgSessionSetup.h"

#include "platform/db/oracle/print/Identifiers.h"
#include "platform/db/oracle/print/ServerFunctions.h"

#include <cstdlib>
#include <filesystem>

namespace platform::db::postgres {

namespace {

// The workstation's time zone by name (TZ, or the zone /etc/localtime links to); empty when
// it cannot be told, and the server's own then stands.
std::string localZoneName()
{
    if (const char *tz = std::getenv("TZ"); tz && *tz && *tz != ':')
        return tz;
    std::error_code error;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    const std::size_t at = target.find("zoneinfo/");
    return error || at == std::string::npos ? std::string() : target.substr(at + 9);
}

std::string literal(const std::string &text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + '\'';
}

// The session's own table, open to whichever role the session takes after logging in
// (SET ROLE): no other session can reach a temporary table, whatever its rights.
std::string temporaryTable(const oracle::TableDef &table)
{
    std::string name;
    oracle::Identifiers::appendServer(name, table.name);
    std::string sql = "CREATE TEMP TABLE " + name + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const oracle::ColumnDef &column = table.columns[i];
        if (i > 0)
            sql += ", ";
        oracle::Identifiers::appendServer(sql, column.name);
        sql += ' ';
        sql += oracle::serverType(column.type);
        if (!column.nullable)
            sql += " NOT NULL";
    }
    return sql + ");\nGRANT ALL ON TABLE pg_temp." + name + " TO PUBLIC;\n";
}

} // namespace

std::string PgSessionSetup::script(const oracle::Catalog &catalog)
{
    // A row another session holds is waited for a bounded time, then ORA-00054, as the
    // embedded engine waits for a locked file.
    std::string sql = "SET datestyle = 'ISO, YMD';\n"
                      "SET standard_conforming_strings = on;\n"
                      "SET lock_timeout = '5s';\n"
                      // Plans for reading every row, as Oracle's default optimizer goal
                      // (ALL_ROWS) does: the session reads its queries through cursors, which
                      // the server otherwise plans for their first tenth, and a report reads
                      // them to the end.
                      "SET cursor_tuple_fraction = 1;\n"
                      // A client that vanished (killed, or its network frozen) leaves no
                      // transaction holding locks for long: one left idle is ended after a
                      // minute (the engine never leaves one open while the clerk reads), a
                      // statement under way stops once its client is found gone, and an idle
                      // session whose client stopped answering TCP is closed.
                      "SET idle_in_transaction_session_timeout = '60s';\n"
                      "SET client_connection_check_interval = '10s';\n"
                      "SET tcp_keepalives_idle = 60;\n"
                      "SET tcp_keepalives_interval = 10;\n"
                      "SET tcp_keepalives_count = 6;\n"
                      "SET tcp_user_timeout = 60000;\n";
    if (const std::string zone = localZoneName(); !zone.empty())
        sql += "SET timezone = " + literal(zone) + ";\n";
    for (const oracle::TableDef &table : catalog.tables())
        if (table.sessionScoped && !table.view)
            sql += temporaryTable(table);
    return sql;
}

std::string PgSessionSetup::stateSql()
{
    std::string columns;
    for (const char *name : StateNames)
        columns += (columns.empty() ? "" : ", ") + ("current_setting(" + literal(name) + ", true)");
    return "SELECT " + columns;
}

} // namespace platform::db::postgres
