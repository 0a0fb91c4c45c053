#include "platform/db/values/NumberFormatModel.h"

#include "platform/db/oracle/OracleError.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace platform::db::values {

using oracle::OracleError;

namespace {

[[noreturn]] void invalidModel()
{
    throw OracleError(1481, "invalid number format model");
}

[[noreturn]] void invalidNumber()
{
    throw OracleError(1722, "invalid number");
}

[[noreturn]] void unimplemented(const std::string &what)
{
    throw OracleError(3001, "unimplemented feature: " + what);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::toupper(static_cast<unsigned char>(t));
           });
}

} // namespace

// TM, TM9 and TME stand alone.
NumberFormatModel NumberFormatModel::parseTextMinimum(std::string_view mask)
{
    NumberFormatModel model;
    if (mask.size() == 2 || (mask.size() == 3 && mask[2] == '9'))
        model.m_textMinimum = TextMinimum::Positional;
    else if (mask.size() == 3 && (mask[2] == 'E' || mask[2] == 'e'))
        model.m_textMinimum = TextMinimum::Scientific;
    else
        invalidModel();
    return model;
}

NumberFormatModel NumberFormatModel::parse(std::string_view mask)
{
    if (startsWithIgnoringCase(mask, "TM"))
        return parseTextMinimum(mask);
    NumberFormatModel model;
    bool usesLiterals = false;
    bool usesNls = false;
    if (startsWithIgnoringCase(mask, "FM")) {
        model.m_fillMode = true;
        mask.remove_prefix(2);
    }
    if (startsWithIgnoringCase(mask, "S")) {
        model.m_sign = Sign::LeadingS;
        mask.remove_prefix(1);
    }
    while (!mask.empty()) {
        if (model.m_sign != Sign::Blank && model.m_sign != Sign::LeadingS)
            invalidModel(); // a trailing sign must be the last element
        if (model.m_scientific)
            unimplemented("elements after EEEE in a number format model");
        if (startsWithIgnoringCase(mask, "EEEE")) {
            model.m_scientific = true;
            mask.remove_prefix(4);
            continue;
        }
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(mask.front())));
        if (startsWithIgnoringCase(mask, "MI")) {
            if (model.m_sign != Sign::Blank)
                invalidModel();
            model.m_sign = Sign::TrailingMinus;
            mask.remove_prefix(2);
            continue;
        }
        mask.remove_prefix(1);
        switch (c) {
        case '9':
        case '0': {
            const Element digit = c == '9' ? Element::Digit9 : Element::Digit0;
            (model.m_hasDecimal ? model.m_fraction : model.m_integer).push_back(digit);
            break;
        }
        case ',':
        case 'G':
            // A group separator needs a digit before it and stays left of the decimal point.
            if (model.m_hasDecimal || model.m_integer.empty())
                invalidModel();
            (c == 'G' ? usesNls : usesLiterals) = true;
            model.m_integer.push_back(Element::Group);
            break;
        case '.':
        case 'D':
            if (model.m_hasDecimal)
                invalidModel();
            (c == 'D' ? usesNls : usesLiterals) = true;
            model.m_hasDecimal = true;
            break;
        case 'S':
            if (model.m_sign != Sign::Blank)
                invalidModel();
            model.m_sign = Sign::TrailingS;
            break;
        case '$':
            // Where Oracle puts a $ written between the digits is not modelled.
            if (model.m_dollar)
                invalidModel();
            if (!model.m_integer.empty() || model.m_hasDecimal)
                unimplemented("$ after the first digit of a number format model");
            model.m_dollar = true;
            break;
        case 'B':
            if (model.m_blankForZero)
                invalidModel();
            model.m_blankForZero = true;
            break;
        default:
            invalidModel();
        }
    }
    if (usesNls && usesLiterals)
        invalidModel();
    if (model.integerPositions() == 0 && model.m_fraction.empty())
        invalidModel();
    model.m_nlsCharacters = usesNls;
    if (model.m_scientific)
        model.checkScientific();
    return model;
}

// EEEE as this engine writes it: one integer digit, the blank sign, no other element.
void NumberFormatModel::checkScientific() const
{
    if (m_integer.size() != 1 || m_integer.front() == Element::Group)
        unimplemented("EEEE without exactly one integer digit");
    if (m_fillMode || m_sign != Sign::Blank || m_dollar || m_blankForZero)
        unimplemented("EEEE with FM, S, MI, $ or B");
}

int NumberFormatModel::integerPositions() const
{
    return static_cast<int>(std::count_if(m_integer.begin(), m_integer.end(),
                                          [](Element e) { return e != Element::Group; }));
}

int NumberFormatModel::width() const
{
    // Every element takes one position, plus one for the sign (S and MI take theirs).
    return static_cast<int>(m_integer.size() + m_fraction.size()) + (m_hasDecimal ? 1 : 0)
        + (m_dollar ? 1 : 0) + 1;
}

char NumberFormatModel::groupCharacter(const NlsSettings &nls) const
{
    return m_nlsCharacters ? nls.groupSeparator : ',';
}

char NumberFormatModel::decimalCharacter(const NlsSettings &nls) const
{
    return m_nlsCharacters ? nls.decimalSeparator : '.';
}

// Worked example: 1234.5 in '9G990D00' (American NLS).
//  1. Round to the 2 fraction positions: 1234.50; integer digits "1234" fill the 4 positions.
//  2. The fraction digits: "50".
//  3. Zeros show from the first 0 position or the first significant digit, whichever is
//     further left; a group separator shows once a digit left of it has shown; then the
//     decimal character and the fraction: "1,234.50".
//  4. The sign position in front: " 1,234.50" (a minus would sit right before the "1").
std::string NumberFormatModel::format(const Decimal &number, const NlsSettings &nls) const
{
    if (m_textMinimum != TextMinimum::None)
        return formatTextMinimum(number, nls);
    if (m_scientific)
        return formatScientific(number, nls);
    const Decimal value = number.rounded(static_cast<int>(m_fraction.size()));
    const std::string integer = value.integerDigits();
    const int positions = integerPositions();
    const int length = static_cast<int>(integer.size());
    if (length > positions)
        return std::string(static_cast<std::size_t>(width()), '#');
    if (m_blankForZero && value.isZero())
        return m_fillMode ? std::string() : std::string(static_cast<std::size_t>(width()), ' ');

    // 2. The fraction; fill mode drops trailing zeros up to the last 0 position.
    std::string fraction = value.fractionDigits(static_cast<int>(m_fraction.size()));
    if (m_fillMode) {
        const auto lastZero = std::find(m_fraction.rbegin(), m_fraction.rend(), Element::Digit0);
        const std::size_t keep = static_cast<std::size_t>(m_fraction.rend() - lastZero);
        while (fraction.size() > keep && fraction.back() == '0')
            fraction.pop_back();
    }

    // 3. The first position that shows a digit.
    int firstZero = positions;
    for (int k = 0, i = 0; i < static_cast<int>(m_integer.size()); ++i) {
        if (m_integer[i] == Element::Group)
            continue;
        if (m_integer[i] == Element::Digit0) {
            firstZero = k;
            break;
        }
        ++k;
    }
    int start = std::min(firstZero, positions - length);
    if (m_blankForZero && length == 0)
        start = positions; // B blanks a number below 1's integer digits, 0 positions too
    else if (start == positions && fraction.empty() && positions > 0)
        start = positions - 1; // a number that would show no digit at all shows "0"

    std::string body;
    for (int k = 0, i = 0; i < static_cast<int>(m_integer.size()); ++i) {
        if (m_integer[i] == Element::Group) {
            body += k > start ? groupCharacter(nls) : ' ';
            continue;
        }
        if (k < start)
            body += ' ';
        else
            body += k >= positions - length ? integer[k - (positions - length)] : '0';
        ++k;
    }
    if (m_hasDecimal)
        body += decimalCharacter(nls) + fraction;
    if (m_dollar) // right before the first character shown
        body.insert(std::min(body.find_first_not_of(' '), body.size()), 1, '$');

    // 4. The sign. Oracle keeps the sign of the value before rounding (-0.001 shows -.00).
    const bool negative = number.isNegative();
    std::string result;
    switch (m_sign) {
    case Sign::Blank:
    case Sign::LeadingS: {
        result = " " + body;
        const char sign = negative ? '-' : (m_sign == Sign::LeadingS ? '+' : ' ');
        const std::size_t firstShown = result.find_first_not_of(' ');
        result[(firstShown == std::string::npos ? result.size() : firstShown) - 1] = sign;
        break;
    }
    case Sign::TrailingS:
        result = body + (negative ? '-' : '+');
        break;
    case Sign::TrailingMinus:
        result = body + (negative ? '-' : ' ');
        break;
    }
    if (m_fillMode) {
        const std::size_t first = result.find_first_not_of(' ');
        const std::size_t last = result.find_last_not_of(' ');
        result
            = first == std::string::npos ? std::string() : result.substr(first, last - first + 1);
    }
    return result;
}

// Worked example: 1234.5 in '9.99EEEE'. The mantissa 1.2345 rounds to the 2 fraction
// positions, 1.23 (9.999 would carry to 10.00, that is 1.00 and one more in the exponent);
// then 'E', the exponent's sign and at least two digits: "1.23E+03". Oracle right-aligns it
// in the mask's width plus two, room for a sign and a three-digit exponent: "  1.23E+03".
std::string NumberFormatModel::formatScientific(const Decimal &number, const NlsSettings &nls) const
{
    const int places = static_cast<int>(m_fraction.size());
    int exponent = number.isZero() ? 0 : number.pointPosition() - 1;
    Decimal mantissa = Decimal::fromDigits(number.isNegative(), number.digits(), 1).rounded(places);
    if (mantissa.pointPosition() > 1) {
        mantissa = Decimal::fromDigits(mantissa.isNegative(), mantissa.digits(), 1);
        ++exponent;
    }
    std::string text = number.isNegative() ? "-" : "";
    const std::string integer = mantissa.integerDigits();
    text += integer.empty() ? "0" : integer;
    if (m_hasDecimal)
        text += decimalCharacter(nls) + mantissa.fractionDigits(places);
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "E-" : "E+";
    text += (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
    const std::size_t maskWidth = 1 + (m_hasDecimal ? 1 : 0) + m_fraction.size() + 4;
    return std::string(maskWidth + 2 > text.size() ? maskWidth + 2 - text.size() : 0, ' ') + text;
}

// TM9 is TO_CHAR's text without a mask (Oracle turns to scientific only past 64 characters,
// where that text already has at 40: refused there); TME every significant digit in
// scientific notation: 1234.5 is 1.2345E+03.
std::string NumberFormatModel::formatTextMinimum(const Decimal &number,
                                                 const NlsSettings &nls) const
{
    if (m_textMinimum == TextMinimum::Positional) {
        const std::string text = number.toText(nls.decimalSeparator);
        if (text.find('E') != std::string::npos)
            unimplemented("TM of a number longer than 40 characters");
        return text;
    }
    if (number.isZero())
        return "0E+00";
    const std::string &digits = number.digits();
    std::string text = number.isNegative() ? "-" : "";
    text += digits.front();
    if (digits.size() > 1)
        text += nls.decimalSeparator + digits.substr(1);
    const int exponent = number.pointPosition() - 1;
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "E-" : "E+";
    return text + (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
}

Decimal NumberFormatModel::read(std::string_view text, const NlsSettings &nls) const
{
    if (m_dollar || m_blankForZero || m_scientific || m_textMinimum != TextMinimum::None)
        unimplemented("TO_NUMBER with $, B, EEEE or TM in the format model");
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ' && m_sign != Sign::TrailingMinus)
        text.remove_suffix(1);
    bool negative = false;
    if (m_sign == Sign::TrailingS || m_sign == Sign::TrailingMinus) {
        if (!text.empty() && (text.back() == '-' || text.back() == '+' || text.back() == ' ')) {
            negative = text.back() == '-';
            text.remove_suffix(1);
        }
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const bool hasGroups
        = std::find(m_integer.begin(), m_integer.end(), Element::Group) != m_integer.end();
    std::string digits;
    int integerDigits = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (m_hasDecimal && c == decimalCharacter(nls) && integerDigits < 0)
            integerDigits = static_cast<int>(digits.size());
        else if (hasGroups && c == groupCharacter(nls) && integerDigits < 0 && !digits.empty())
            continue;
        else
            invalidNumber();
    }
    if (digits.empty())
        invalidNumber();
    if (integerDigits < 0)
        integerDigits = static_cast<int>(digits.size());
    const int fractionDigits = static_cast<int>(digits.size()) - integerDigits;
    if (integerDigits > integerPositions() || fractionDigits > static_cast<int>(m_fraction.size()))
        invalidNumber();
    return Decimal::fromDigits(negative, digits, integerDigits);
}

} // namespace platform::db::values
