#pragma once

#include "platform/db/values/Value.h"

#include <cstdint>

namespace platform::db::values {

// Proleptic Gregorian calendar arithmetic on civil dates.
int daysInMonth(int year, int month);
// The same time of day, `days` days later (or earlier).
CivilDateTime addDays(const CivilDateTime &dt, int days);

// Days since 1970-01-01 (negative before it), and back to a date at midnight.
std::int64_t dayNumber(const CivilDateTime &dt);
CivilDateTime fromDayNumber(std::int64_t days);
// Seconds since 1970-01-01 00:00:00, and back.
std::int64_t secondsOf(const CivilDateTime &dt);
CivilDateTime fromSeconds(std::int64_t seconds);

// 1 for January 1st.
int dayOfYear(const CivilDateTime &dt);
// 1 for Monday to 7 for Sunday, as ISO 8601 numbers them.
int isoWeekday(const CivilDateTime &dt);
// The Monday that starts the date's ISO 8601 week, and the year that week belongs to.
CivilDateTime isoWeekStart(const CivilDateTime &dt);
int isoYear(const CivilDateTime &dt);
// The ISO 8601 week number, 1 to 53.
int isoWeek(const CivilDateTime &dt);

} // namespace platform::db::values
