#pragma once

#include "erpdb/DatabaseSetup.h"

#include <string>

namespace platform::db::postgres {
class PgConnection;
}

namespace erpdb::postgres {

using platform::db::postgres::PgConnection;

// Creates the ERP database in an existing, empty PostgreSQL database (a libpq URI, as its
// owner or a superuser): the schemas talmo, talmo_fin, talmo_fis, talmo_ger, talmo_mat, the
// runtime library talmo_ora, the role password's digest in talmo_sys, the catalog's tables,
// the ERP's routines, error wording and configuration row, the demo data when asked, keys,
// indexes and the rights of the role "TALMO_USER" (created when the cluster lacks it), all in
// one transaction; then the planner's statistics. Throws platform::Error, naming the database,
// for a database that already has the ERP's schemas or a statement the server refuses.
CreatedDatabase createServerDatabase(const std::string &uri, const DatabaseSetup &setup = {});

// Creates the runtime library that gives translated statements Oracle's semantics (the
// functions of the schema talmo_ora, which must exist) in the database of a connection.
void createRuntimeLibrary(PgConnection &db);

// Adds an ERP user: a login role named `name` in upper case, a member of "TALMO_USER" that
// does not inherit its rights, so that the user works with them only after SET ROLE. Only
// the role: the companies and title kinds the user may see are the ERP's own rows. The
// password goes to the server as a SCRAM verifier, never in the clear.
void addServerUser(const std::string &uri, const std::string &name, const std::string &password);

} // namespace erpdb::postgres
