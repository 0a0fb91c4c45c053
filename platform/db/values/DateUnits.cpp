/*
 * Cuts a date back to the start of a calendar unit, or rounds it to the start before or after it,
 * with the unit given as text. Both entry points first turn the text into a Unit, so an unusable
 * text throws before the date is looked at. Truncation computes the start of the unit the date
 * lies in. Rounding does the same, then asks the original date whether it has reached the middle
 * and, if so, steps from that start to the next one. No state is kept between calls.
 */
#include "platform/db/values/DateUnits.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Calendar.h"
#include "platform/db/values/DateCalculations.h"
#include "platform/db/values/DateFormatModel.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace platform::db::values {

using oracle::OracleError;

namespace {

enum class Unit { Century, Year, Quarter, Month, Week, IsoWeek, WeekOfMonth, Day, Hour, Minute };

// Compares the upper-cased text with the unit names first, then with the two lists of elements
// that cannot be used, and leaves the rest to the format model parser. It either returns a Unit or
// throws; `function` only fills the error message.
Unit unitOf(std::string_view text, const char *function)
{
    struct Name
    {
        const char *text;
        Unit unit;
    };
    static constexpr Name names[] = {
        { "CC", Unit::Century }, { "SCC", Unit::Century },   { "SYYYY", Unit::Year },
        { "YYYY", Unit::Year },  { "YEAR", Unit::Year },     { "SYEAR", Unit::Year },
        { "YYY", Unit::Year },   { "YY", Unit::Year },       { "Y", Unit::Year },
        { "Q", Unit::Quarter },  { "MONTH", Unit::Month },   { "MON", Unit::Month },
        { "MM", Unit::Month },   { "RM", Unit::Month },      { "WW", Unit::Week },
        { "IW", Unit::IsoWeek }, { "W", Unit::WeekOfMonth }, { "DDD", Unit::Day },
        { "DD", Unit::Day },     { "J", Unit::Day },         { "HH", Unit::Hour },
        { "HH12", Unit::Hour },  { "HH24", Unit::Hour },     { "MI", Unit::Minute },
    };
    static constexpr std::string_view notImplemented[]
        = { "D", "DY", "DAY", "IYYY", "IYY", "IY", "I" };
    // Elements of the format model that are no unit.
    static constexpr std::string_view noUnit[]
        = { "SS", "RR", "RRRR", "AM", "PM", "A.M.", "P.M.", "FM", "FX" };
    std::string upper;
    for (char c : text)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Name &name : names)
        if (upper == name.text)
            return name.unit;
    if (std::find(std::begin(notImplemented), std::end(notImplemented), upper)
        != std::end(notImplemented))
        throw OracleError(
            3001, std::string("unimplemented feature: ") + function + " of a date to " + upper);
    if (std::find(std::begin(noUnit), std::end(noUnit), upper) != std::end(noUnit))
        throw OracleError(1899, "bad precision specifier");
    // A text that gets past this call, such as YYYY-MM, is a valid model but no single unit, and
    // ends in the ORA-03001 below.
    DateFormatModel::parse(upper); // ORA-01821 for a text that is no format model
    throw OracleError(
        3001, std::string("unimplemented feature: ") + function + " of a date to '" + upper + "'");
}

CivilDateTime midnight(int year, int month, int day)
{
    CivilDateTime dt;
    dt.year = year;
    dt.month = month;
    dt.day = day;
    return dt;
}

CivilDateTime truncated(const CivilDateTime &dt, Unit unit)
{
    switch (unit) {
    case Unit::Century:
        // A century starts in a year ending in 01, so 1 is taken off before the division: 2000
        // gives 1999 / 100 * 100 + 1 = 1901, while 2001 gives 2001.
        return midnight((dt.year - 1) / 100 * 100 + 1, 1, 1);
    case Unit::Year:
        return midnight(dt.year, 1, 1);
    case Unit::Quarter:
        // Integer division groups the months by three: August gives 7 / 3 * 3 + 1 = 7, so July.
        return midnight(dt.year, (dt.month - 1) / 3 * 3 + 1, 1);
    case Unit::Month:
        return midnight(dt.year, dt.month, 1);
    case Unit::Week: // weeks start on the weekday of January 1st
        // The result is not used; the call is here to throw before any days are counted.
        checkedDate(dt);
        // Day 10 of the year gives 9 / 7 * 7 = 7 days after January 1st, which is January 8th.
        return fromDayNumber(dayNumber(midnight(dt.year, 1, 1)) + (dayOfYear(dt) - 1) / 7 * 7);
    case Unit::IsoWeek:
        return isoWeekStart(midnight(checkedDate(dt).year, dt.month, dt.day));
    case Unit::WeekOfMonth: // weeks start on the weekday of the month's 1st
        return midnight(dt.year, dt.month, (dt.day - 1) / 7 * 7 + 1);
    case Unit::Day:
        return midnight(dt.year, dt.month, dt.day);
    case Unit::Hour: {
        CivilDateTime result = dt;
        result.minute = result.second = 0;
        return result;
    }
    case Unit::Minute: {
        CivilDateTime result = dt;
        result.second = 0;
        return result;
    }
    }
    return dt;
}

// The start of the next unit after the truncated date.
CivilDateTime nextStart(const CivilDateTime &start, Unit unit)
{
    switch (unit) {
    case Unit::Year:
        return midnight(start.year + 1, 1, 1);
    case Unit::Quarter:
        return start.month == 10 ? midnight(start.year + 1, 1, 1)
                                 : midnight(start.year, start.month + 3, 1);
    case Unit::Month:
        return start.month == 12 ? midnight(start.year + 1, 1, 1)
                                 : midnight(start.year, start.month + 1, 1);
    case Unit::Day:
        // Going through seconds means that the end of a month or a year needs no case of its own.
        return fromSeconds(secondsOf(start) + 86400);
    case Unit::Hour:
        return fromSeconds(secondsOf(start) + 3600);
    case Unit::Minute:
        return fromSeconds(secondsOf(start) + 60);
    // The century and the week units would land here, but roundDate rejects them before it calls
    // this.
    default:
        return start;
    }
}

// Needs the date as it was before truncation, which wipes the very fields tested here.
bool roundsUp(const CivilDateTime &dt, Unit unit)
{
    switch (unit) {
    case Unit::Year:
        return dt.month >= 7;
    case Unit::Quarter: {
        // August gives 7 % 3 + 1 = 2, so August 15th goes back to July 1st and August 16th on to
        // October 1st.
        const int monthOfQuarter = (dt.month - 1) % 3 + 1;
        return monthOfQuarter == 3 || (monthOfQuarter == 2 && dt.day >= 16);
    }
    case Unit::Month:
        return dt.day >= 16;
    case Unit::Day:
        return dt.hour >= 12;
    case Unit::Hour:
        return dt.minute >= 30;
    case Unit::Minute:
        return dt.second >= 30;
    default:
        return false;
    }
}

} // namespace

CivilDateTime truncateDate(const CivilDateTime &dt, std::string_view unit)
{
    return truncated(dt, unitOf(unit, "TRUNC"));
}

CivilDateTime roundDate(const CivilDateTime &dt, std::string_view unit)
{
    const Unit parsed = unitOf(unit, "ROUND");
    if (parsed == Unit::Century)
        throw OracleError(3001, "unimplemented feature: ROUND of a date to the century");
    if (parsed == Unit::Week || parsed == Unit::IsoWeek || parsed == Unit::WeekOfMonth)
        throw OracleError(3001, "unimplemented feature: ROUND of a date to the week");
    const CivilDateTime start = truncated(dt, parsed);
    if (!roundsUp(dt, parsed))
        return start;
    // Rounding down has returned by now without this check. The year, quarter and month steps
    // change the fields directly and count no days.
    if (parsed == Unit::Day || parsed == Unit::Hour || parsed == Unit::Minute)
        checkedDate(dt); // the next day is counted in Oracle's calendar
    // December 31st at noon rounds into the following year, so the year is checked on the result.
    return checkedYear(nextStart(start, parsed));
}

} // namespace platform::db::values
