#pragma once

#include "platform/db/engine/Decimal.h"
#include "platform/db/engine/Nls.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db::engine {

// Oracle's number format model, as TO_CHAR(number, mask) and TO_NUMBER(text, mask) read it.
// Elements: 9 (digit, a leading zero shows as a blank), 0 (digit, zeros shown), '.' and ','
// (literal decimal point and group separator), D and G (the session's decimal and group
// characters), FM (fill mode: no padding blanks, no trailing fraction zeros of 9 positions),
// S (leading or trailing + or -) and MI (trailing - or blank). Without S or MI the output
// keeps one position in front for the sign, so TO_CHAR(5, '09') is ' 05'.
class NumberFormatModel
{
public:
    // Throws OracleError ORA-01481 for anything else, or elements out of place.
    static NumberFormatModel parse(std::string_view mask);

    // A number too large for the mask comes out as '#' over the whole width.
    std::string format(const Decimal &number, const NlsSettings &nls) const;
    // Text written in this mask back to a number; ORA-01722 when it does not fit.
    Decimal read(std::string_view text, const NlsSettings &nls) const;

private:
    enum class Sign { Blank, LeadingS, TrailingS, TrailingMinus };
    enum class Element { Digit9, Digit0, Group };

    int integerPositions() const;
    int width() const;
    char groupCharacter(const NlsSettings &nls) const;
    char decimalCharacter(const NlsSettings &nls) const;

    bool m_fillMode = false;
    Sign m_sign = Sign::Blank;
    bool m_nlsCharacters = false; // D and G rather than '.' and ','
    std::vector<Element> m_integer;
    bool m_hasDecimal = false;
    std::vector<Element> m_fraction; // digits only
};

} // namespace platform::db::engine
