#pragma once

#include "erpdb/DemoSink.h"

#include <map>
#include <string>

namespace platform::db::postgres {
class PgConnection;
}

namespace erpdb::postgres {

using platform::db::postgres::PgConnection;

// Loads the demo data through COPY ... FROM STDIN: each table's rows gather in a text buffer
// in COPY's text format (NULL as \N, dates 'YYYY-MM-DD HH:MM:SS', numbers as their exact
// decimal text, blobs as hexadecimal bytea) and go to the server in large chunks. The tables
// must have been created in the connection's open transaction: COPY FREEZE writes their rows
// already frozen, so that nothing rewrites them after the load.
class CopyDemoSink : public DemoSink
{
public:
    static constexpr std::size_t DefaultChunkBytes = std::size_t(16) << 20;

    explicit CopyDemoSink(PgConnection &db, std::size_t chunkBytes = DefaultChunkBytes);

    void write(const DemoTable &table, std::span<const platform::db::values::Value> row) override;
    // Sends what is left; before it, some rows may not be on the server yet.
    void finish();

private:
    struct Buffer
    {
        std::string copySql;
        std::string rows;
    };

    void flush(Buffer &buffer);

    PgConnection &m_db;
    std::size_t m_chunkBytes;
    std::map<const DemoTable *, Buffer> m_buffers;
};

} // namespace erpdb::postgres
