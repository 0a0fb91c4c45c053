#pragma once

struct sqlite3;

namespace erpdb {

// Creates the ERP database's objects on an empty SQLite database: every table of the catalog
// that is not per-session, the views, the ERP's error wording and the configuration row.
// Secondary indexes come separately, after any bulk data, which loads faster without them.
class Schema
{
public:
    static void create(sqlite3 *db);
    static void createIndexes(sqlite3 *db);
};

} // namespace erpdb
