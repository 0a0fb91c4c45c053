/*
 * Does date arithmetic by turning dates into seconds or month indexes, calculating on integers,
 * and turning the result back. Dates pass through checkedDate on the way in, and results that may
 * leave the supported years pass through it again on the way out. Counts given as decimals are
 * bounded before they meet a date, which keeps the integer arithmetic from overflowing.
 */
#include "platform/db/values/DateCalculations.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Calendar.h"
#include "platform/db/values/DecimalArithmetic.h"

#include <cctype>
#include <cstdint>

namespace platform::db::values {

using oracle::OracleError;

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t MonthsOfDateRange = 12 * 10000; // beyond it no date is left

constexpr const char *WeekdayAbbreviations[] = { "MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN" };

[[noreturn]] void yearOutOfRange()
{
    throw OracleError(1841, "(full) year must be between -4713 and +9999, and not be 0");
}

int secondsOfDay(const CivilDateTime &dt)
{
    return dt.hour * 3600 + dt.minute * 60 + dt.second;
}

bool isLastDayOfMonth(const CivilDateTime &dt)
{
    return dt.day == daysInMonth(dt.year, dt.month);
}

} // namespace

CivilDateTime checkedYear(const CivilDateTime &dt)
{
    if (dt.year > 9999)
        yearOutOfRange();
    return dt;
}

CivilDateTime checkedDate(const CivilDateTime &dt)
{
    checkedYear(dt);
    // Only the year is looked at, so a date whose day is still to be adjusted can be checked too.
    if (dt.year < 1583)
        throw OracleError(3001,
                          "unimplemented feature: dates before 1583, which Oracle counts "
                          "in the Julian calendar");
    return dt;
}

CivilDateTime addFractionalDays(const CivilDateTime &dt, const Decimal &days)
{
    // The double's binary noise is cut before rounding (13.4999999999999998 seconds is 13.5).
    const std::optional<std::int64_t> seconds
        = Decimal::fromDouble(days.toDouble() * SecondsPerDay).rounded(0).toInteger();
    // An empty result did not fit an integer. The bound, 120,000 months of 31 days, is about 3.2 *
    // 10^11 seconds, so the sum below stays far inside 64 bits.
    if (!seconds || *seconds > MonthsOfDateRange * 31 * SecondsPerDay
        || *seconds < -MonthsOfDateRange * 31 * SecondsPerDay)
        yearOutOfRange();
    return checkedDate(fromSeconds(secondsOf(checkedDate(dt)) + *seconds));
}

Decimal daysBetween(const CivilDateTime &a, const CivilDateTime &b)
{
    return divide(Decimal::fromInteger(secondsOf(checkedDate(a)) - secondsOf(checkedDate(b))),
                  Decimal::fromInteger(SecondsPerDay));
}

CivilDateTime addMonths(const CivilDateTime &dt, const Decimal &months)
{
    const std::optional<std::int64_t> count = months.truncated(0).toInteger();
    if (!count || *count > MonthsOfDateRange || *count < -MonthsOfDateRange)
        yearOutOfRange();
    CivilDateTime result = checkedDate(dt);
    // Months counted from year 0: 2024-01-31 plus 1 gives 2024 * 12 + 0 + 1 = 24289, which is year
    // 2024, remainder 1, so February.
    const std::int64_t monthIndex = dt.year * std::int64_t { 12 } + (dt.month - 1) + *count;
    // Rounds down for negative indexes as well, which keeps the month from 1 to 12: index -1 is
    // month 12 of year -1.
    result.year = static_cast<int>(monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12);
    result.month = static_cast<int>(monthIndex - result.year * std::int64_t { 12 }) + 1;
    checkedDate(result);
    const int lastOfNewMonth = daysInMonth(result.year, result.month);
    // Tests the original date, not the result: 2024-02-29 plus 1 becomes 2024-03-31, and
    // 2024-01-31 plus 1 becomes 2024-02-29.
    if (isLastDayOfMonth(dt) || dt.day > lastOfNewMonth)
        result.day = lastOfNewMonth;
    return result;
}

CivilDateTime lastDay(const CivilDateTime &dt)
{
    CivilDateTime result = checkedDate(dt);
    result.day = daysInMonth(dt.year, dt.month);
    return result;
}

Decimal monthsBetween(const CivilDateTime &a, const CivilDateTime &b)
{
    checkedDate(a);
    checkedDate(b);
    const std::int64_t months = (a.year - b.year) * std::int64_t { 12 } + (a.month - b.month);
    // The time of day is left out in these cases, so the result is a whole number even when the
    // times differ.
    if (a.day == b.day || (isLastDayOfMonth(a) && isLastDayOfMonth(b)))
        return Decimal::fromInteger(months);
    // In seconds, so that the one division rounds once.
    const std::int64_t seconds
        = (months * 31 + (a.day - b.day)) * SecondsPerDay + (secondsOfDay(a) - secondsOfDay(b));
    // From 2024-02-14 to 2024-03-15 at the same time: 1 * 31 + 1 = 32 days, and 32 / 31 is about
    // 1.03 months.
    return divide(Decimal::fromInteger(seconds), Decimal::fromInteger(31 * SecondsPerDay));
}

CivilDateTime nextDay(const CivilDateTime &dt, std::string_view weekday)
{
    checkedDate(dt);
    for (int i = 0; i < 7; ++i) {
        const std::string_view abbreviation = WeekdayAbbreviations[i];
        // The abbreviations all have three letters, so a shorter text can match none of them and
        // goes straight to the error.
        if (weekday.size() < abbreviation.size())
            break;
        bool matches = true;
        for (std::size_t j = 0; j < abbreviation.size(); ++j)
            matches = matches
                && std::toupper(static_cast<unsigned char>(weekday[j])) == abbreviation[j];
        if (!matches)
            continue;
        const int target = i + 1; // ISO numbering, Monday 1
        // Gives 1 to 7, never 0. From a Friday (5) to MON (1): (1 - 5 + 6) % 7 + 1 = 3 days. From
        // a Monday to MON: 6 % 7 + 1 = 7, the week after.
        const int ahead = (target - isoWeekday(dt) + 6) % 7 + 1;
        return checkedDate(addDays(dt, ahead));
    }
    throw OracleError(1846, "not a valid day of the week");
}

} // namespace platform::db::values
