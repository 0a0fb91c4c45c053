#pragma once

#include "erpdb/DemoData.h"

#include <optional>
#include <string>

namespace erpdb {

// What a new ERP database is made with, on either engine, and what its creation did.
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

} // namespace erpdb
