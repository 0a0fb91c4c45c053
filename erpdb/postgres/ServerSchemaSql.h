#pragma once

#include "erpdb/Tables.h"

#include <string>

namespace erpdb::postgres {

// The PostgreSQL text that creates the catalog's objects: names in lower case, unquoted
// (TALMO_FIN.TITULO_PAGAR is talmo_fin.titulo_pagar); types by platform::db::postgres::columnType.
// Keys and indexes come separately, after the bulk load, which runs faster without them.
std::string lowerCase(std::string name);
std::string tableName(const std::string &schema, const std::string &table);
std::string createTableSql(const ErpTable &table); // columns, NOT NULL and defaults
std::string primaryKeySql(const ErpTable &table); // empty for a table without a key
std::string createIndexSql(const ErpIndex &index);

} // namespace erpdb::postgres
