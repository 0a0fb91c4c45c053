/*
 * Turns rows into COPY text and loads them into PostgreSQL in bulk. Each row is appended to its
 * table's buffer, which keeps the COPY statement built at the table's first row, and a buffer that
 * reaches the chunk size is sent. Every flush is a complete COPY of its own, so one table may take
 * several. The final flush has to be asked for, as destruction sends nothing.
 */
#include "erpdb/postgres/CopyDemoSink.h"

#include "erpdb/postgres/ServerSchemaSql.h"
#include "platform/db/engines/postgres/PgConnection.h"
#include "platform/db/values/Decimal.h"

namespace erpdb::postgres {

using platform::db::values::DataType;
using platform::db::values::Decimal;
using platform::db::values::Value;

namespace {

std::string copySql(const DemoTable &table)
{
    std::string columns;
    for (const std::string &column : table.columns)
        columns += (columns.empty() ? "" : ", ") + lowerCase(column);
    return "COPY " + tableName(table.schema, table.name) + " (" + columns
        + ") FROM STDIN WITH (FREEZE)";
}

// Text in COPY's format: a backslash, tab, line feed or carriage return would end the field.
void appendText(std::string &out, const std::string &text)
{
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

void appendValue(std::string &out, const Value &value)
{
    static constexpr char Hex[] = "0123456789abcdef";
    // A bare \N is NULL; a text that reads \N leaves appendText as \\N, so the two stay distinct.
    if (value.isNull) {
        out += "\\N";
        return;
    }
    switch (value.type) {
    case DataType::Number:
        // The decimal the engine reads from the same double: 1234.5, never 1234.4999999.
        out += Decimal::fromDouble(value.number).toText('.');
        break;
    case DataType::Blob:
        out += "\\\\x"; // bytea's hexadecimal input, its backslash escaped for COPY
        // High half first: the bytes 0F A0 become 0fa0.
        for (std::uint8_t byte : value.bytes) {
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        }
        break;
    case DataType::Date:
    case DataType::Varchar2:
    case DataType::Unknown:
        appendText(out, value.text);
        break;
    }
}

} // namespace

CopyDemoSink::CopyDemoSink(PgConnection &db, std::size_t chunkBytes)
    : m_db(db)
    , m_chunkBytes(chunkBytes)
{
}

void CopyDemoSink::write(const DemoTable &table, std::span<const Value> row)
{
    // The key is the table's address, so a copy of the same DemoTable would get a buffer of its
    // own.
    auto found = m_buffers.find(&table);
    if (found == m_buffers.end())
        found = m_buffers.emplace(&table, Buffer { copySql(table), {} }).first;
    std::string &rows = found->second.rows;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i)
            rows += '\t';
        appendValue(rows, row[i]);
    }
    rows += '\n';
    // Checked only after the line feed, so a chunk never ends inside a row.
    if (rows.size() >= m_chunkBytes)
        flush(found->second);
}

void CopyDemoSink::finish()
{
    // The map is ordered by address, so no table may rely on another being loaded first.
    for (auto &[table, buffer] : m_buffers)
        flush(buffer);
}

void CopyDemoSink::flush(Buffer &buffer)
{
    if (buffer.rows.empty())
        return;
    m_db.copyIn(buffer.copySql, buffer.rows);
    buffer.rows.clear();
}

} // namespace erpdb::postgres
