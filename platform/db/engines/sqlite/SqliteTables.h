#pragma once

#include "platform/db/oracle/Catalog.h"

#include <string>

namespace platform::db::sqlite {

// CREATE TABLE for a catalog table under its storage name "SCHEMA.NAME", with the SQLite
// affinity of each Oracle type (NUMBER NUMERIC, VARCHAR2 and DATE TEXT, BLOB BLOB) and NOT
// NULL where the catalog says so, in the given attached schema (empty: the file's own).
std::string createTableStatement(const oracle::TableDef &table, const std::string &schema = {});

// A name as an SQLite quoted identifier: "TALMO.CLAUSULA_IN".
std::string quotedIdentifier(const std::string &name);

} // namespace platform::db::sqlite
