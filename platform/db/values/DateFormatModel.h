#pragma once

#include "platform/db/values/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db::values {

// Oracle's date format model, as TO_CHAR(date, mask) and TO_DATE(text, mask) read it.
// Elements: DD, MM, MON, MONTH (American month names, letter case as written in the mask),
// YYYY, YY, RRRR, RR, HH and HH12, HH24, MI, SS, AM/PM (A.M./P.M.), FM (toggles fill mode:
// no leading zeros, no padding of month and day names), FX (toggles exact matching, which only
// TO_DATE heeds), punctuation / - : . , ; and blanks, and "quoted text". TO_CHAR also writes DDD
// (day of the year), DAY and DY (American day names, letter case as written), Q (quarter), WW (week
// of the year, starting on January 1st's weekday), W (week of the month), IW and IYYY (ISO 8601
// week and its year) and J (Julian day); TO_DATE reads DDD and J too.
class DateFormatModel
{
public:
    // Throws OracleError ORA-01821 for an element it does not know, and ORA-03001 for D, whose
    // first day of the week follows the session's territory, which is not known here.
    static DateFormatModel parse(std::string_view mask);

    std::string format(const CivilDateTime &dt) const;
    // Text in this format to a date. Parts the text leaves out take their defaults: the
    // year and month of `today`, day 1, midnight. `today` also picks RR's century.
    // Under FX the text must follow the model exactly: the same punctuation (ORA-01861), no
    // blanks the model lacks, numbers as wide as their element unless FM is on too (ORA-01862),
    // and nothing missing at the end (ORA-01840).
    // Throws OracleError ORA-01858, 01861, 01843, 01847, 01839, 01830, ORA-01810 for an
    // element written twice, and the range errors (ORA-01848 for DDD, ORA-01854 for J);
    // ORA-01820 for Q, WW, W and IW, which Oracle does not read; ORA-03001 for DAY, DY and
    // IYYY, and for J or DDD beside the elements they would have to agree with.
    CivilDateTime read(std::string_view text, const CivilDateTime &today) const;

private:
    enum class Kind {
        Day,
        Month,
        MonthAbbreviation,
        MonthName,
        Year4,
        Year2,
        RoundYear4,
        RoundYear2,
        Hour12,
        Hour24,
        Minute,
        Second,
        Meridian,
        MeridianWithDots,
        DayOfYear,
        DayName,
        DayAbbreviation,
        Quarter,
        Week,
        WeekOfMonth,
        IsoWeek,
        IsoYear4,
        JulianDay,
        FillMode,
        ExactMode,
        Punctuation,
        Literal
    };
    enum class LetterCase { Upper, Capitalized, Lower };
    struct Element
    {
        Kind kind;
        std::string text; // punctuation and literal text
        LetterCase letterCase = LetterCase::Upper;
    };

    void checkReadable() const;
    void checkEachElementOnce() const;

    std::vector<Element> m_elements;
};

} // namespace platform::db::values
