#pragma once

#include "platform/db/oracle/Catalog.h"

#include <string>

namespace platform::db::postgres {

// What a new server session runs before its first statement, and the server-side objects the
// engine reads by itself.
struct PgSessionSetup
{
    // The session's formats (ISO dates, standard strings, the workstation's time zone, so that
    // SYSDATE reads as on the embedded engine), a bounded wait for locks, cursors planned for
    // all their rows, and the catalog's per-session tables as temporary tables.
    static std::string script(const oracle::Catalog &catalog);

    // True when the database holds the ERP's runtime schema.
    static constexpr const char *CheckSql = "SELECT to_regnamespace('talmo_ora') IS NOT NULL";
    // The session's package state and NLS settings, the settings the ERP's routines keep:
    // read after every block that may change them (stateSql), set again on a new connection.
    static constexpr const char *StateNames[]
        = { "talmo.empresa", "talmo.nls_decimal", "talmo.nls_group", "talmo.nls_date_format",
            "talmo.clock_offset" };
    // One row with the value of each of StateNames, NULL when the session never set it.
    static std::string stateSql();
    // Salt, iterations and digest of a role's password ($1: the role, upper case).
    static constexpr const char *RoleDigestSql
        = "SELECT salt, iterations, digest FROM talmo_sys.role_password WHERE role = $1";
};

} // namespace platform::db::postgres
