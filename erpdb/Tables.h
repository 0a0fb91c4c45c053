#pragma once

#include "platform/db/oracle/Catalog.h"

#include <string>
#include <vector>

namespace erpdb {

// A column of the ERP database: its Oracle type as the translator sees it, whether it belongs
// to the table's key or ties the row to its owner (both NOT NULL), and the default that an
// INSERT naming only some columns gets.
struct ErpColumn
{
    enum class Role { Plain, Required, Key };

    std::string name;
    platform::db::oracle::DataType type = platform::db::oracle::DataType::Varchar2;
    Role role = Role::Plain;
    std::string defaultValue; // an SQL literal, or empty for NULL
};

struct ErpTable
{
    std::string schema;
    std::string name;
    std::vector<ErpColumn> columns;
    bool sessionScoped = false; // lives in each connection's temporary schema
    bool view = false; // created from viewSql(), not from the columns

    std::string storageName() const { return schema + "." + name; }
    std::vector<std::string> primaryKey() const;
    platform::db::oracle::TableDef definition() const;
};

// A secondary index that the report query or a stored routine relies on.
struct ErpIndex
{
    std::string schema;
    std::string table;
    std::vector<std::string> columns;
};

// Every table and view of the ERP database, in creation order.
const std::vector<ErpTable> &erpTables();
const std::vector<ErpIndex> &erpIndexes();

// Adds every table and view to a catalog.
void describeTables(platform::db::oracle::Catalog &catalog);

} // namespace erpdb
