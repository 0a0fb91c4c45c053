#pragma once

#include "platform/db/values/Decimal.h"
#include "platform/db/values/Nls.h"
#include "platform/db/values/Value.h"

#include <string>
#include <string_view>

namespace platform::db::values {

// The conversions Oracle makes between text, numbers and dates, explicit (TO_NUMBER,
// TO_CHAR, TO_DATE) and implicit, under the session's NLS settings. Dates are canonical
// text "YYYY-MM-DD HH:MM:SS" on the engine's side. Errors are OracleErrors.

// The number as a NUMBER holds it (DecimalArithmetic's toOraclePrecision: ORA-01426 from
// 10^126, zero below 10^-130); ORA-01722 when the text is not a number written with the
// decimal character (the session's, or '.' for a literal of the statement).
Decimal toNumber(std::string_view text, char decimalSeparator);
Decimal toNumber(std::string_view text, const NlsSettings &nls);
Decimal toNumber(std::string_view text, std::string_view mask, const NlsSettings &nls);

std::string numberToChar(const Decimal &number, const NlsSettings &nls);
std::string numberToChar(const Decimal &number, std::string_view mask, const NlsSettings &nls);

// Text to a canonical date, in the session's date format or the mask. A canonical date passes
// unchanged. `today` supplies the defaults of parts the text leaves out.
std::string toDate(std::string_view text, const NlsSettings &nls, const CivilDateTime &today);
std::string toDate(std::string_view text, std::string_view mask, const CivilDateTime &today);

std::string dateToChar(const CivilDateTime &date, const NlsSettings &nls);
std::string dateToChar(const CivilDateTime &date, std::string_view mask);

} // namespace platform::db::values
