/*
 * Converts between SQLite's values and the engine's numbers, texts, dates and typed values, in
 * both directions. Readers choose by storage class and apply the session's conversion rules to
 * texts; setters choose the storage class of a result. Numbers too wide for a double travel
 * between functions as marked blobs, written by setExactNumberResult and recognised by wideNumber,
 * so the readers must test for the marker before they treat a blob as binary data.
 */
#include "platform/db/engines/sqlite/functions/SqlValues.h"

#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Conversions.h"

#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace platform::db::sqlite {

using oracle::OracleError;

namespace {

std::string textBytes(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(value)))
                : std::string();
}

// A NUMBER with more significant digits than a double holds goes from one of the engine's
// functions to the next as a blob: this marker, then Decimal::toExactText.
// Such a value never reaches a table or SQLite's own comparisons (the translator converts it
// there, ora_num).
constexpr std::string_view WideNumberMarker { "\0ORA-NUMBER:", 12 };
// A decimal of up to 15 significant digits survives the way into a double and back; with 16 it may
// not.
constexpr std::size_t DoubleDigits = 15;

std::optional<Decimal> wideNumber(sqlite3_value *value)
{
    const auto *bytes = static_cast<const char *>(sqlite3_value_blob(value));
    // SQLite returns a null pointer for an empty blob, so an empty literal stands in for it.
    const std::string_view blob(bytes ? bytes : "", std::size_t(sqlite3_value_bytes(value)));
    if (!blob.starts_with(WideNumberMarker))
        return std::nullopt;
    // The separator is fixed to '.', independent of the session, because this is an internal
    // format.
    return Decimal::parse(blob.substr(WideNumberMarker.size()), '.');
}

[[noreturn]] void inconsistentTypes(const char *expected, const char *got)
{
    throw OracleError(932,
                      std::string("inconsistent datatypes: expected ") + expected + " got " + got);
}

} // namespace

bool holdsInteger(double number)
{
    // Above 2^53 neighbouring integers share a double: 2^53 + 1 becomes 2^53. Infinity fails this
    // limit and NaN fails the equality.
    constexpr double limit = 9007199254740992.0; // 2^53
    return std::trunc(number) == number && std::abs(number) <= limit;
}

Decimal numberOf(sqlite3_value *value, const SqliteSession &session)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return Decimal::fromInteger(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return Decimal::fromDouble(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return toNumber(textBytes(value), session.nls());
    case SQLITE_NULL:
        // A NULL yields a default Decimal, so callers that must return NULL have to test for it
        // beforehand.
        return {};
    default:
        // An ordinary BLOB lacks the marker and falls through to the datatype error.
        if (const std::optional<Decimal> number = wideNumber(value))
            return *number;
        inconsistentTypes("NUMBER", "BLOB");
    }
}

std::string textOf(sqlite3_value *value, const SqliteSession &session)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return numberToChar(numberOf(value, session), session.nls());
    case SQLITE_BLOB:
        // A wide number is shown as a number in the session's format; the bytes of other blobs are
        // taken as text unchanged.
        if (const std::optional<Decimal> number = wideNumber(value))
            return numberToChar(*number, session.nls());
        return textBytes(value);
    default:
        return textBytes(value);
    }
}

std::string dateOf(sqlite3_value *value, const SqliteSession &session)
{
    // A NULL is refused here as well, so callers must handle it first.
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        inconsistentTypes("DATE", sqlite3_value_type(value) == SQLITE_BLOB ? "BLOB" : "NUMBER");
    std::string text = textBytes(value);
    CivilDateTime dt;
    // Text already in canonical form is returned as it is; other text is read by the session's
    // rules, with today's date at hand.
    if (fromCanonical(text, dt))
        return text;
    return toDate(text, session.nls(), today(session));
}

CivilDateTime civilDateOf(sqlite3_value *value, const SqliteSession &session)
{
    CivilDateTime dt;
    fromCanonical(dateOf(value, session), dt);
    return dt;
}

Value valueOf(sqlite3_value *value, DataType type, const SqliteSession &session)
{
    const int storage = sqlite3_value_type(value);
    // NULL is settled first and keeps the requested type, so the conversions below never meet one.
    if (storage == SQLITE_NULL)
        return Value::null(type);
    switch (type) {
    case DataType::Number:
        if (storage == SQLITE_INTEGER) { // the common case, without a trip through decimal text
            // Up to 2^53 in magnitude each integer fits a double exactly; 9007199254740993 does
            // not and takes the Decimal path.
            constexpr sqlite3_int64 exactInDouble = sqlite3_int64(1) << 53;
            const sqlite3_int64 integer = sqlite3_value_int64(value);
            if (integer >= -exactInDouble && integer <= exactInDouble)
                return Value::fromNumber(static_cast<double>(integer));
        }
        return Value::fromDecimal(numberOf(value, session));
    case DataType::Varchar2:
        return Value::fromText(textOf(value, session));
    case DataType::Date:
        return Value::fromDate(dateOf(value, session));
    case DataType::Blob: {
        // A text is accepted as binary data byte for byte, while a number is refused.
        if (storage != SQLITE_BLOB && storage != SQLITE_TEXT)
            inconsistentTypes("BLOB", "NUMBER");
        const auto *bytes = static_cast<const std::uint8_t *>(sqlite3_value_blob(value));
        return Value::fromBlob(
            std::vector<std::uint8_t>(bytes, bytes + sqlite3_value_bytes(value)));
    }
    case DataType::Unknown:
        break;
    }
    // With no declared type the storage class decides, and the recursion ends there because each
    // call names a concrete type. A canonical date comes out as Varchar2, since storage alone
    // cannot tell it from other text.
    switch (storage) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return valueOf(value, DataType::Number, session);
    case SQLITE_BLOB:
        return valueOf(value, wideNumber(value) ? DataType::Number : DataType::Blob, session);
    default:
        return valueOf(value, DataType::Varchar2, session);
    }
}

CivilDateTime today(const SqliteSession &session)
{
    CivilDateTime dt;
    // The date comes from the session's sysdate, not from a clock read here.
    fromCanonical(session.sysdate(), dt);
    return dt;
}

void setNumberResult(sqlite3_context *context, const Decimal &number)
{
    // Whole numbers that fit go out as 64-bit integers, because a double would lose the last digit
    // of 9007199254740993.
    if (const std::optional<std::int64_t> integer = number.toInteger())
        sqlite3_result_int64(context, *integer);
    else
        sqlite3_result_double(context, number.toDouble());
}

void setExactNumberResult(sqlite3_context *context, const Decimal &number)
{
    // 0.1 has one digit and becomes a double. 1234567890123456789 has 19 but fits an integer.
    // 1234567890.123456789 also has 19 and is not whole, so it becomes a marked blob.
    if (number.digits().size() <= DoubleDigits) {
        setNumberResult(context, number);
        return;
    }
    if (const std::optional<std::int64_t> integer = number.toInteger()) {
        sqlite3_result_int64(context, *integer);
        return;
    }
    std::string blob(WideNumberMarker);
    blob += number.toExactText();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the string dies on
    // return.
    sqlite3_result_blob64(context, blob.data(), blob.size(), SQLITE_TRANSIENT);
}

void setTextResult(sqlite3_context *context, const std::string &text)
{
    // Oracle does not distinguish an empty string from NULL, so an empty text is returned as NULL.
    if (text.empty())
        sqlite3_result_null(context);
    else
        sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void setResult(sqlite3_context *context, const Value &value)
{
    if (value.isNull) {
        sqlite3_result_null(context);
        return;
    }
    switch (value.type) {
    case DataType::Number:
        // 2.0 is returned as the integer 2, while 2.5 stays a double. The test also keeps the cast
        // within the integer's range.
        if (holdsInteger(value.number))
            sqlite3_result_int64(context, static_cast<sqlite3_int64>(value.number));
        else
            sqlite3_result_double(context, value.number);
        return;
    case DataType::Blob:
        sqlite3_result_blob64(context, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
        return;
    case DataType::Varchar2:
    case DataType::Date:
    case DataType::Unknown:
        setTextResult(context, value.text);
        return;
    }
}

} // namespace platform::db::sqlite
