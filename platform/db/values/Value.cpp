/*
 * Builds the engine's values and converts dates to and from canonical text. The factories start
 * from a default Value, which is NULL, and the non-NULL ones clear that flag and fill the field
 * their type uses. A decimal may fill two: the nearest double and, where that is not enough, its
 * exact digits as text, which decimal() prefers when reading back.
 */
#include "platform/db/values/Value.h"

#include <cstdio>

namespace platform::db::values {

Value Value::null(DataType type)
{
    Value v;
    v.type = type;
    return v;
}

Value Value::fromNumber(double number)
{
    Value v;
    v.type = DataType::Number;
    v.isNull = false;
    v.number = number;
    return v;
}

Value Value::fromDecimal(const Decimal &number)
{
    // Fifteen digits or fewer come back from the double as they went in; but a double past
    // fifteen integer digits, written out, shows its binary value's digits (1e30 as
    // 1000000000000000019884624838656).
    constexpr int DoubleDigits = 15;
    Value v = fromNumber(number.toDouble());
    // Both tests are needed: 1e30 has a single digit, but its point is at position 31. 0.1 passes
    // both and leaves text empty, which tells decimal() to use the double.
    if (number.digits().size() > std::size_t(DoubleDigits) || number.pointPosition() > DoubleDigits)
        v.text = number.toExactText();
    return v;
}

Decimal Value::decimal() const
{
    if (text.empty())
        return Decimal::fromDouble(number);
    // The stored digits are read with a point as decimal character, and text that does not parse
    // falls back to the double.
    return Decimal::parse(text, '.').value_or(Decimal::fromDouble(number));
}

Value Value::fromText(std::string text)
{
    if (text.empty())
        return null(DataType::Varchar2);
    Value v;
    v.type = DataType::Varchar2;
    v.isNull = false;
    v.text = std::move(text);
    return v;
}

Value Value::fromDate(std::string canonical)
{
    Value v;
    v.type = DataType::Date;
    v.isNull = false;
    v.text = std::move(canonical);
    return v;
}

Value Value::fromBlob(std::vector<std::uint8_t> bytes)
{
    Value v;
    v.type = DataType::Blob;
    v.isNull = false;
    v.bytes = std::move(bytes);
    return v;
}

std::string toCanonical(const CivilDateTime &dt)
{
    char buffer[32];
    // The zero padding gives each field the fixed width that fromCanonical expects, 19 characters
    // in all.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day,
                  dt.hour, dt.minute, dt.second);
    return buffer;
}

bool fromCanonical(const std::string &text, CivilDateTime &dt)
{
    // The length is tested first, which makes the fixed positions valid to index.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':'
        || text[16] != ':')
        return false;
    auto digits = [&](std::size_t at, std::size_t count, int &out) {
        out = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    // Fields are written as they are read, so after a false result dt may be partly overwritten
    // and should not be used.
    return digits(0, 4, dt.year) && digits(5, 2, dt.month) && digits(8, 2, dt.day)
        && digits(11, 2, dt.hour) && digits(14, 2, dt.minute) && digits(17, 2, dt.second);
}

} // namespace platform::db::values
