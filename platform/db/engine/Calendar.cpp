#include "platform/db/engine/Calendar.h"

#include <chrono>

namespace platform::db::engine {

int daysInMonth(int year, int month)
{
    static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

CivilDateTime addDays(const CivilDateTime &dt, int days)
{
    using namespace std::chrono;
    const sys_days start = year_month_day(year(dt.year), month(static_cast<unsigned>(dt.month)),
                                          day(static_cast<unsigned>(dt.day)));
    const year_month_day moved(start + std::chrono::days(days));
    CivilDateTime result = dt;
    result.year = static_cast<int>(moved.year());
    result.month = static_cast<int>(static_cast<unsigned>(moved.month()));
    result.day = static_cast<int>(static_cast<unsigned>(moved.day()));
    return result;
}

} // namespace platform::db::engine
