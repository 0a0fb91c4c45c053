#pragma once

#include "platform/db/engine/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db::engine {

// Oracle's date format model, as TO_CHAR(date, mask) and TO_DATE(text, mask) read it.
// Elements: DD, MM, MON, MONTH (American month names, letter case as written in the mask),
// YYYY, YY, RRRR, RR, HH and HH12, HH24, MI, SS, AM/PM (A.M./P.M.), FM (toggles fill mode:
// no leading zeros, no padding of month names), punctuation / - : . , ; and blanks, and
// "quoted text".
class DateFormatModel
{
public:
    // Throws OracleError ORA-01821 for an element it does not know.
    static DateFormatModel parse(std::string_view mask);

    std::string format(const CivilDateTime &dt) const;
    // Text in this format to a date. Parts the text leaves out take their defaults: the
    // year and month of `today`, day 1, midnight. `today` also picks RR's century.
    // Throws OracleError ORA-01858, 01861, 01843, 01847, 01839, 01830, ORA-01810 for an
    // element written twice, and the range errors.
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
        FillMode,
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

    void checkEachElementOnce() const;

    std::vector<Element> m_elements;
};

} // namespace platform::db::engine
