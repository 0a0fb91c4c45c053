#pragma once

#include "erpdb/DemoSink.h"

#include <map>
#include <memory>

struct sqlite3;

namespace platform::db::sqlite {
class StatementCache;
}

namespace erpdb {

// Writes the demo data into an embedded database with one prepared INSERT per table.
class SqliteDemoSink : public DemoSink
{
public:
    explicit SqliteDemoSink(sqlite3 *db);
    ~SqliteDemoSink() override;

    void write(const DemoTable &table, std::span<const platform::db::values::Value> row) override;

private:
    std::shared_ptr<platform::db::sqlite::StatementCache> m_statements;
    std::map<const DemoTable *, std::string> m_inserts;
};

} // namespace erpdb
