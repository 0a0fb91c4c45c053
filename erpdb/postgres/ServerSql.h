#pragma once

#include <string>

namespace erpdb::postgres {

// The text of a script of erpdb/postgres/sql/ (its name without ".sql"), built into the library.
std::string serverSql(const char *name);

} // namespace erpdb::postgres
