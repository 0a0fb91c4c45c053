#pragma once

#include "erpdb/Tables.h"

#include <string>

namespace erpdb {

// The SQLite text that creates the ERP database's objects under their storage names
// ("SCHEMA.NAME", quoted). Declared types keep Oracle's names; a single numeric key becomes
// SQLite's row id, so that title look-ups by key need no index of their own.
std::string createTableSql(const ErpTable &table);
std::string createViewSql(const ErpTable &view); // throws for a view it does not know
std::string createIndexSql(const ErpIndex &index);

} // namespace erpdb
