#pragma once

#include "platform/db/values/Value.h"

#include <string_view>

namespace platform::db::values {

// TRUNC(date, unit) and ROUND(date, unit), the unit written as in the date format model (any
// letter case): CC SCC; SYYYY YYYY YEAR SYEAR YYY YY Y; Q; MONTH MON MM RM; WW IW W;
// DDD DD J; HH HH12 HH24; MI. ROUND goes up from the middle of the unit as Oracle counts it:
// July 1st for a year, the 16th day of a quarter's second month, the 16th day of a month, noon,
// half past the hour, the 30th second.
// Throws ORA-01899 for an element of the date format model that is no unit (SS), ORA-01821
// for a text that is no format model, and ORA-03001 for the units whose start or middle is
// not known here: the weekday units (D DY DAY, which follow the territory), the ISO year
// (IYYY IYY IY I), ROUND to a century or a week, and a model of several elements; and
// ORA-03001 where the result would count days of a year before 1583, which Oracle counts in
// the Julian calendar (TRUNC to WW or IW, ROUND up to the next day, hour or minute).
CivilDateTime truncateDate(const CivilDateTime &dt, std::string_view unit);
CivilDateTime roundDate(const CivilDateTime &dt, std::string_view unit);

} // namespace platform::db::values
