#pragma once

#include "erpdb/DemoData.h"

#include <optional>
#include <string>

namespace erpdb {

struct DatabaseSetup
{
    // The password of the role TALMO_USER (the file keeps only its digest); empty: the
    // configured one (RolePassword::configured).
    std::string rolePassword;
    // Demo data to fill the database with, if any.
    std::optional<DemoData::Options> demo;
    DemoData::Progress progress;
};

struct CreatedDatabase
{
    // No role password was configured: one was generated. A server database's is stored in
    // the settings file; a file keeps only its digest.
    bool rolePasswordGenerated = false;
};

// Creates a new ERP database file: the schema, the ERP's error wording, the configuration row,
// the role password's digest and, when asked, the demo data; then the indexes and the
// planner's statistics. Throws platform::Error when the file exists, and removes a file it
// could not finish.
CreatedDatabase createDatabase(const std::string &path, const DatabaseSetup &setup = {});

} // namespace erpdb
