/*
 * Joins the session's NLS settings or an explicit mask to the classes that do the work: plain
 * numbers go through Decimal, masked ones through a number format model, dates through a date
 * format model. Masks are parsed anew on each call, and their errors pass through to the caller.
 */
#include "platform/db/values/Conversions.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/DateFormatModel.h"
#include "platform/db/values/DecimalArithmetic.h"
#include "platform/db/values/NumberFormatModel.h"

namespace platform::db::values {

Decimal toNumber(std::string_view text, char decimalSeparator)
{
    const std::optional<Decimal> number = Decimal::parse(text, decimalSeparator);
    if (!number)
        throw oracle::OracleError(1722, "invalid number");
    // Both ways of reading a number end in this rounding, so that a value does not depend on
    // whether a mask was given.
    return toOraclePrecision(*number);
}

Decimal toNumber(std::string_view text, const NlsSettings &nls)
{
    return toNumber(text, nls.decimalSeparator);
}

Decimal toNumber(std::string_view text, std::string_view mask, const NlsSettings &nls)
{
    return toOraclePrecision(NumberFormatModel::parse(mask).read(text, nls));
}

std::string numberToChar(const Decimal &number, const NlsSettings &nls)
{
    return number.toText(nls.decimalSeparator);
}

std::string numberToChar(const Decimal &number, std::string_view mask, const NlsSettings &nls)
{
    return NumberFormatModel::parse(mask).format(number, nls);
}

std::string toDate(std::string_view text, const NlsSettings &nls, const CivilDateTime &today)
{
    return toDate(text, nls.dateFormat, today);
}

std::string toDate(std::string_view text, std::string_view mask, const CivilDateTime &today)
{
    CivilDateTime dt;
    // Tried first, before the mask is parsed, so the mask plays no part for canonical text. The
    // parsed fields are not needed; only the success counts.
    if (fromCanonical(std::string(text), dt))
        return std::string(text);
    return toCanonical(DateFormatModel::parse(mask).read(text, today));
}

std::string dateToChar(const CivilDateTime &date, const NlsSettings &nls)
{
    return dateToChar(date, nls.dateFormat);
}

std::string dateToChar(const CivilDateTime &date, std::string_view mask)
{
    return DateFormatModel::parse(mask).format(date);
}

} // namespace platform::db::values
