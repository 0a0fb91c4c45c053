#pragma once

#include "platform/db/values/Decimal.h"
#include "platform/db/values/Value.h"

#include <string_view>

namespace platform::db::values {

// Oracle's arithmetic on DATE values: days, months and weekdays. Errors are OracleErrors.

// The date itself when its year is at most 9999: ORA-01841 after.
CivilDateTime checkedYear(const CivilDateTime &dt);
// The date itself when Oracle counts days and months around it as this calendar does:
// ORA-01841 after 9999, ORA-03001 before 1583, whose dates Oracle counts in the Julian
// calendar (1500-02-29 exists there, 1582-10-05 to 1582-10-14 do not). The calculations
// below check the dates they count with and the dates they give.
CivilDateTime checkedDate(const CivilDateTime &dt);

// date + days: the fraction is part of a day, the result rounded to the second.
CivilDateTime addFractionalDays(const CivilDateTime &dt, const Decimal &days);
// a - b in days, 36 hours being 1.5: the seconds between them over 86,400.
Decimal daysBetween(const CivilDateTime &a, const CivilDateTime &b);

// ADD_MONTHS: the fraction of `months` is dropped; a last day of a month, or a day the new
// month lacks, becomes the new month's last day; the time of day stays.
CivilDateTime addMonths(const CivilDateTime &dt, const Decimal &months);
// LAST_DAY: the last day of the month, at the same time of day.
CivilDateTime lastDay(const CivilDateTime &dt);
// MONTHS_BETWEEN: whole months when both days of month are the same or both are last days
// of their months; otherwise the difference as if every month had 31 days, time included.
Decimal monthsBetween(const CivilDateTime &a, const CivilDateTime &b);
// NEXT_DAY: the first later day on the weekday whose American abbreviation starts `weekday`
// (any letter case, anything after the abbreviation ignored), at the same time of day.
// ORA-01846 for any other text.
CivilDateTime nextDay(const CivilDateTime &dt, std::string_view weekday);

} // namespace platform::db::values
