#pragma once

#include "platform/db/oracle/DataType.h"
#include "platform/db/values/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::db::values {

using oracle::DataType;

// A value as the engine passes it: binds in, columns out, routine arguments and results.
// A date is held as canonical text "YYYY-MM-DD HH:MM:SS". A NULL keeps its type when it has
// one (a NULL bound as a number is still a number for the translator).
struct Value
{
    DataType type = DataType::Unknown;
    bool isNull = true;
    double number = 0; // Number, as the nearest double
    std::string text; // Varchar2 (UTF-8), Date (canonical), Number: see below
    std::vector<std::uint8_t> bytes; // Blob

    static Value null(DataType type = DataType::Unknown);
    static Value fromNumber(double number);
    // A NUMBER whose digits a double cannot hold (3.333... to 39 digits, 2^53 + 1), or with
    // more than fifteen digits left of the point (1e30), keeps them in text
    // (Decimal::toExactText) beside the nearest double.
    static Value fromDecimal(const Decimal &number);
    static Value fromText(std::string text); // an empty text is NULL, as in Oracle
    static Value fromDate(std::string canonical);
    static Value fromBlob(std::vector<std::uint8_t> bytes);

    // A Number's exact value.
    Decimal decimal() const;
};

// Canonical date text helpers.
struct CivilDateTime
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
std::string toCanonical(const CivilDateTime &dt);
bool fromCanonical(const std::string &text, CivilDateTime &dt); // false when not canonical

} // namespace platform::db::values
