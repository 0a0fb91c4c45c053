#pragma once

#include "platform/db/values/Value.h"

#include <span>
#include <string>
#include <vector>

namespace erpdb {

// A table that the demo data fills, with the columns it writes, in the catalog's names.
struct DemoTable
{
    std::string schema;
    std::string name;
    std::vector<std::string> columns;
};

// Where the demo data's rows go: the embedded engine's file, or a server's bulk load. The
// tables are the demo data's own constants, so a sink may key what it keeps by their address.
class DemoSink
{
public:
    virtual ~DemoSink() = default;
    // One row of the table, a value per column in the table's order.
    virtual void write(const DemoTable &table, std::span<const platform::db::values::Value> row)
        = 0;
};

} // namespace erpdb
