#include "platform/db/engines/postgres/PgValues.h"

#include "platform/db/values/Conversions.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <string_view>

namespace platform::db::postgres {

using values::DataType;
using values::Value;

namespace {

// The server's type identifiers (pg_type), fixed since the first releases.
constexpr unsigned ByteaOid = 17;
constexpr unsigned TextOid = 25;
constexpr unsigned TimestampOid = 1114;
constexpr unsigned NumericOid = 1700;

unsigned oidOf(DataType type)
{
    switch (type) {
    case DataType::Number:
        return NumericOid;
    case DataType::Date:
        return TimestampOid;
    case DataType::Blob:
        return ByteaOid;
    case DataType::Varchar2:
        return TextOid;
    case DataType::Unknown:
        break;
    }
    return 0; // the server infers it from where the parameter stands
}

std::string numberText(double number)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

} // namespace

ParamArrays::ParamArrays(const std::vector<Value> &params)
{
    m_texts.reserve(params.size());
    for (const Value &value : params) {
        m_types.push_back(oidOf(value.type));
        m_formats.push_back(value.type == DataType::Blob ? 1 : 0);
        if (value.isNull) {
            m_texts.emplace_back();
            m_values.push_back(nullptr);
            m_lengths.push_back(0);
            continue;
        }
        switch (value.type) {
        case DataType::Number:
            m_texts.push_back(numberText(value.number));
            break;
        case DataType::Blob:
            m_texts.emplace_back(value.bytes.begin(), value.bytes.end());
            break;
        default:
            m_texts.push_back(value.text);
            break;
        }
        m_values.push_back(m_texts.back().data());
        m_lengths.push_back(int(m_texts.back().size()));
    }
}

Value valueOfText(const char *text, int length, DataType type)
{
    switch (type) {
    case DataType::Number: {
        // numeric carries every digit of the server's exact arithmetic; a NUMBER keeps 38-40
        // of them and overflows past 10^126 (ORA-01426).
        return Value::fromDecimal(
            values::toNumber(std::string_view(text, std::size_t(length)), '.'));
    }
    case DataType::Date: {
        // timestamp(0) reads "YYYY-MM-DD HH:MM:SS"; a date without its time reads midnight,
        // a computed timestamp may carry fractions of a second, which Oracle's DATE has not.
        std::string canonical(text, std::size_t(std::min(length, 19)));
        if (canonical.size() == 10)
            canonical += " 00:00:00";
        return Value::fromDate(std::move(canonical));
    }
    case DataType::Blob: {
        std::size_t size = 0;
        unsigned char *bytes
            = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        if (!bytes)
            throw std::bad_alloc();
        Value value = Value::fromBlob(std::vector<std::uint8_t>(bytes, bytes + size));
        PQfreemem(bytes);
        return value;
    }
    case DataType::Varchar2:
    case DataType::Unknown:
        break;
    }
    return Value::fromText(std::string(text, std::size_t(length)));
}

} // namespace platform::db::postgres
