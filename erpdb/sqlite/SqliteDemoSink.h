#pragma once

#include "erpdb/DemoSink.h"

#include <map>
#include <memory>

struct sqlite3;

namespace platform::db::engine {
class StatementCache;
}

namespace erpdb {

// Writes the demo data into an embedded database with one prepared INSERT per table.
class SqliteDemoSink : public DemoSink
{
public:
    explicit SqliteDemoSink(sqlite3 *db);
    ~SqliteDemoSink() override;

    void write(const DemoTable &table, std::span<const platform::db::engine::Value> row) override;

private:
    std::shared_ptr<platform::db::engine::StatementCache> m_statements;
    std::map<const DemoTable *, std::string> m_inserts;
};

} // namespace erpdb
