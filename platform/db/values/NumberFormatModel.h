#pragma once

#include "platform/db/values/Decimal.h"
#include "platform/db/values/Nls.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db::values {

// Oracle's number format model, as TO_CHAR(number, mask) and TO_NUMBER(text, mask) read it.
// Elements: 9 (digit, a leading zero shows as a blank), 0 (digit, zeros shown), '.' and ','
// (literal decimal point and group separator), D and G (the session's decimal and group
// characters), FM (fill mode: no padding blanks, no trailing fraction zeros of 9 positions),
// S (leading or trailing + or -) and MI (trailing - or blank). Without S or MI the output
// keeps one position in front for the sign, so TO_CHAR(5, '09') is ' 05'. Also $ (a dollar
// sign in front of the digits), B (blanks for the integer digits of a number below 1, and
// for zero), EEEE (scientific: '9.99EEEE' writes 1234.5 as '  1.23E+03') and, alone, TM or
// TM9 (the shortest positional text, as TO_CHAR without a mask) and TME (the shortest
// scientific text).
// TO_NUMBER reads none of these last ones.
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
    enum class TextMinimum { None, Positional, Scientific };

    static NumberFormatModel parseTextMinimum(std::string_view mask);
    void checkScientific() const;
    std::string formatScientific(const Decimal &number, const NlsSettings &nls) const;
    std::string formatTextMinimum(const Decimal &number, const NlsSettings &nls) const;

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
    bool m_dollar = false;
    bool m_blankForZero = false; // B
    bool m_scientific = false; // EEEE
    TextMinimum m_textMinimum = TextMinimum::None;
};

} // namespace platform::db::values
