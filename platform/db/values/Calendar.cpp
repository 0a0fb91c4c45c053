/*
 * Turns civil dates into day or second counts from 1970 and back, so that the other calculations
 * become integer arithmetic on those counts. The time of day is carried only by the second counts
 * and by addDays; what comes from a day count alone is at midnight. The ISO week functions build
 * on each other: weekday, then the week's Monday, then its Thursday.
 */
#include "platform/db/values/Calendar.h"

#include <chrono>

namespace platform::db::values {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

std::chrono::sys_days sysDays(const CivilDateTime &dt)
{
    using namespace std::chrono;
    return year_month_day(year(dt.year), month(static_cast<unsigned>(dt.month)),
                          day(static_cast<unsigned>(dt.day)));
}

// Floor division, so that times before 1970 fall into the right day.
std::int64_t floorDivide(std::int64_t a, std::int64_t b)
{
    // C++ division truncates toward zero: -1 / 86400 is 0 with remainder -1, and the correction
    // makes it -1.
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

int daysInMonth(int year, int month)
{
    static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // Also keeps the table index within bounds; callers get 0 for a month that does not exist.
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

CivilDateTime addDays(const CivilDateTime &dt, int days)
{
    CivilDateTime result = fromDayNumber(dayNumber(dt) + days);
    // fromDayNumber gives midnight, so the time of day is copied back.
    result.hour = dt.hour;
    result.minute = dt.minute;
    result.second = dt.second;
    return result;
}

std::int64_t dayNumber(const CivilDateTime &dt)
{
    return sysDays(dt).time_since_epoch().count();
}

CivilDateTime fromDayNumber(std::int64_t days)
{
    using namespace std::chrono;
    const year_month_day date { sys_days(std::chrono::days(days)) };
    CivilDateTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return result;
}

std::int64_t secondsOf(const CivilDateTime &dt)
{
    return dayNumber(dt) * SecondsPerDay + dt.hour * 3600 + dt.minute * 60 + dt.second;
}

CivilDateTime fromSeconds(std::int64_t seconds)
{
    const std::int64_t days = floorDivide(seconds, SecondsPerDay);
    // Floor division keeps this from 0 to 86399: second -1 is day -1 and 86399, or 1969-12-31
    // 23:59:59.
    const auto timeOfDay = static_cast<int>(seconds - days * SecondsPerDay);
    CivilDateTime result = fromDayNumber(days);
    result.hour = timeOfDay / 3600;
    result.minute = timeOfDay / 60 % 60;
    result.second = timeOfDay % 60;
    return result;
}

int dayOfYear(const CivilDateTime &dt)
{
    return static_cast<int>(dayNumber(dt) - dayNumber({ dt.year, 1, 1 })) + 1;
}

int isoWeekday(const CivilDateTime &dt)
{
    return static_cast<int>(std::chrono::weekday(sysDays(dt)).iso_encoding());
}

CivilDateTime isoWeekStart(const CivilDateTime &dt)
{
    return fromDayNumber(dayNumber(dt) - (isoWeekday(dt) - 1));
}

// The ISO year is the year of the week's Thursday.
int isoYear(const CivilDateTime &dt)
{
    // 2021-01-01 is a Friday; its week's Thursday is 2020-12-31, so the ISO year is 2020.
    return fromDayNumber(dayNumber(isoWeekStart(dt)) + 3).year;
}

int isoWeek(const CivilDateTime &dt)
{
    const CivilDateTime thursday = fromDayNumber(dayNumber(isoWeekStart(dt)) + 3);
    // The same Thursday is day 366 of 2020: 365 / 7 + 1 gives week 53.
    return (dayOfYear(thursday) - 1) / 7 + 1;
}

} // namespace platform::db::values
