#pragma once

#include "erpdb/DatabaseSetup.h"

#include <string>

namespace erpdb {

// Creates a new ERP database file: the schema, the ERP's error wording, the configuration row,
// the role password's digest and, when asked, the demo data; then the indexes and the
// planner's statistics. Throws platform::Error when the file exists, and removes a file it
// could not finish.
CreatedDatabase createDatabase(const std::string &path, const DatabaseSetup &setup = {});

} // namespace erpdb
