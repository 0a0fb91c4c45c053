/*
 * Checks how database values become CSV text, in three stages that are tested apart. A value is
 * first turned into plain text, a field is then quoted if its characters call for it, and a row
 * joins its fields with commas. The first two stages are static calls, while rows go through an
 * object bound to a stream.
 */
#include "host/ValueCsv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using host::ValueCsv;
using platform::db::values::DataType;
using platform::db::values::Decimal;
using platform::db::values::Value;

TEST(ValueCsv, PrintsValuesInTheCommandLinesFormat)
{
    // Null gives an empty field whatever its type, negative zero loses its sign, and a date drops
    // its time only at midnight. Large and small numbers are written out without an exponent.
    const struct
    {
        Value value;
        const char *expected;
    } cases[] = {
        { Value::null(DataType::Number), "" },
        { Value::null(DataType::Varchar2), "" },
        { Value::fromNumber(5), "5" },
        { Value::fromNumber(-0.0), "0" },
        { Value::fromNumber(2.5), "2.5" },
        { Value::fromNumber(-0.5), "-0.5" },
        { Value::fromNumber(1234567.891), "1234567.891" },
        { Value::fromNumber(0.1 + 0.2), "0.30000000000000004" },
        { Value::fromNumber(1e20), "100000000000000000000" },
        { Value::fromNumber(0.000001), "0.000001" },
        { Value::fromDecimal(Decimal::fromDigits(false, "1", 31)),
          "1000000000000000000000000000000" },
        { Value::fromDate("2026-06-30 00:00:00"), "2026-06-30" },
        { Value::fromDate("2026-06-30 10:30:05"), "2026-06-30 10:30:05" },
        { Value::fromText("ÁGUA & CIA"), "ÁGUA & CIA" },
        { Value::fromBlob({ 0x42, 0x4D, 0x00, 0xFF }), "424d00ff" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValueCsv::text(c.value), c.expected);
}

TEST(ValueCsv, QuotesFieldsThatNeedIt)
{
    const struct
    {
        const char *field;
        const char *expected;
    } cases[] = {
        { "plain", "plain" },
        { "", "" },
        { " spaced ", " spaced " },
        { "a,b", "\"a,b\"" },
        { "say \"hi\"", "\"say \"\"hi\"\"\"" },
        { "two\nlines", "\"two\nlines\"" },
        { "cr\rhere", "\"cr\rhere\"" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValueCsv::quoted(c.field), c.expected);
}

TEST(ValueCsv, WritesRowsSeparatedByCommas)
{
    // The empty last field still gets its comma, so the row keeps three fields.
    std::ostringstream out;
    ValueCsv csv(out);
    csv.writeRow({ "A", "B,C", "" });
    csv.writeRow({ "1" });
    EXPECT_EQ(out.str(), "A,\"B,C\",\n1\n");
}

} // namespace
