#include "platform/db/engine/NumberFormatModel.h"

#include "platform/db/oracle/OracleError.h"

#include <algorithm>
#include <cctype>

namespace platform::db::engine {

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

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::toupper(static_cast<unsigned char>(t));
           });
}

} // namespace

NumberFormatModel NumberFormatModel::parse(std::string_view mask)
{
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
        default:
            invalidModel();
        }
    }
    if (usesNls && usesLiterals)
        invalidModel();
    if (model.integerPositions() == 0 && model.m_fraction.empty())
        invalidModel();
    model.m_nlsCharacters = usesNls;
    return model;
}

int NumberFormatModel::integerPositions() const
{
    return static_cast<int>(std::count_if(m_integer.begin(), m_integer.end(),
                                          [](Element e) { return e != Element::Group; }));
}

int NumberFormatModel::width() const
{
    // Every element takes one position, plus one for the sign (S and MI take theirs).
    return static_cast<int>(m_integer.size() + m_fraction.size()) + (m_hasDecimal ? 1 : 0) + 1;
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
    const Decimal value = number.rounded(static_cast<int>(m_fraction.size()));
    const std::string integer = value.integerDigits();
    const int positions = integerPositions();
    const int length = static_cast<int>(integer.size());
    if (length > positions)
        return std::string(static_cast<std::size_t>(width()), '#');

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
    if (start == positions && fraction.empty() && positions > 0)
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

Decimal NumberFormatModel::read(std::string_view text, const NlsSettings &nls) const
{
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

} // namespace platform::db::engine
