#pragma once

#include "platform/db/engine/Value.h"

namespace platform::db::engine {

// Proleptic Gregorian calendar arithmetic on civil dates.
int daysInMonth(int year, int month);
// The same time of day, `days` days later (or earlier).
CivilDateTime addDays(const CivilDateTime &dt, int days);

} // namespace platform::db::engine
