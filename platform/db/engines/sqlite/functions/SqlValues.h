#pragma once

#include "platform/db/values/Decimal.h"
#include "platform/db/values/Value.h"

#include <string>

struct sqlite3_context;
struct sqlite3_value;

namespace platform::db::sqlite {

// The runtime functions compute in Oracle's values.
using values::CivilDateTime;
using values::DataType;
using values::Decimal;
using values::Value;

class SqliteSession;

// SQLite values read as Oracle types with Oracle's implicit conversions, under the session's
// NLS settings; the engine's SQL functions and its cursors both read through here. Callers
// deal with NULL first, except valueOf. Failures throw OracleError.

// A text is read in the session's number format (ORA-01722); a blob is ORA-00932.
Decimal numberOf(sqlite3_value *value, const SqliteSession &session);
// A number as TO_CHAR would write it (5, 2,5 under a decimal comma).
std::string textOf(sqlite3_value *value, const SqliteSession &session);
// Canonical date text; other text is read in the session's date format.
std::string dateOf(sqlite3_value *value, const SqliteSession &session);
CivilDateTime civilDateOf(sqlite3_value *value, const SqliteSession &session);
// Any value, NULL included, as the given type; Unknown keeps SQLite's storage class.
Value valueOf(sqlite3_value *value, DataType type, const SqliteSession &session);

// The session's clock as a civil date: the defaults of TO_DATE's missing parts.
CivilDateTime today(const SqliteSession &session);

// A number goes back as an integer when it is one, else as a real.
void setNumberResult(sqlite3_context *context, const Decimal &number);
// The same, exact: a number with more digits than a double holds goes back as the engine's own
// blob, which only its functions read (numberOf). For the functions whose results the
// translator keeps out of SQLite's comparisons, sorts and tables (ora_num).
void setExactNumberResult(sqlite3_context *context, const Decimal &number);
// The empty text goes back as NULL.
void setTextResult(sqlite3_context *context, const std::string &text);
void setResult(sqlite3_context *context, const Value &value);

// A double that holds an integer exactly (within 2^53), for binding and results.
bool holdsInteger(double number);

} // namespace platform::db::sqlite
