/*
 * Converts numbers between doubles, 64-bit integers, text and a decimal digit string with a sign
 * and a point position, and rounds or cuts them in that form. The factories build their nonzero
 * values through fromDigits, which normalizes, so the other methods can count on digits without
 * outer zeros and on a single form of zero. Rounding and truncation return new values through the
 * same path. Nothing here limits the number of digits except the conversion from a double and the
 * 40 character text.
 */
#include "platform/db/values/Decimal.h"

#include "platform/db/oracle/OracleError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform::db::values {

namespace {

// A double shows its own value in at most 17 significant digits; past 15 a fraction is noise
// of binary arithmetic that Oracle's decimal NUMBER would not have.
constexpr int SignificantDigits = 15;

// Oracle prints a number positionally as long as that fits its 40 character limit.
constexpr std::size_t PositionalLimit = 40;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Splits "d.ddde+xx" (std::to_chars scientific output) into a Decimal.
Decimal fromScientific(std::string_view text)
{
    // "-1.25e+02" gives the digits 125 and the exponent 2. One digit stands before the point in
    // this notation, so the point position is 2 + 1 = 3, and 0.125 x 10^3 is 125.
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (isDigit(c))
            digits += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars takes a minus sign but no plus sign, so the plus has to go first.
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    return Decimal::fromDigits(negative, digits, exponent + 1);
}

} // namespace

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw oracle::OracleError(1426, "numeric overflow");
    // True for -0.0 as well, which thereby loses its sign.
    if (value == 0)
        return {};
    char buffer[64];
    auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    Decimal shortest = fromScientific(std::string_view(buffer, result.ptr - buffer));
    // An integer keeps all its digits even past 15: 9007199254740992 has 16 and stays as it is.
    // Only a longer text with a fraction is written again with fewer digits.
    if (static_cast<int>(shortest.m_digits.size()) <= SignificantDigits || shortest.isInteger())
        return shortest;
    // The precision counts the digits after the point in scientific notation, so 14 of them make
    // 15 significant digits.
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                           SignificantDigits - 1);
    return fromScientific(std::string_view(buffer, result.ptr - buffer));
}

Decimal Decimal::fromInteger(std::int64_t value)
{
    const bool negative = value < 0;
    // Through the unsigned type, so that the most negative value negates without overflow.
    std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    return fromDigits(negative, digits, static_cast<int>(digits.size()));
}

// Collects the digits without the separator and remembers how many came before it, then moves that
// position by the exponent: "12.5e2" has the digits 125 and point 2, which becomes 4, so 1250.
// ".5" and "5." are both accepted, a separator alone is not.
std::optional<Decimal> Decimal::parse(std::string_view text, char decimalSeparator)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    int point = -1;
    for (; i < text.size(); ++i) {
        // A second separator or any other character ends the loop; unless an exponent starts
        // there, the check for leftover text below rejects the input.
        if (isDigit(text[i]))
            digits += text[i];
        else if (text[i] == decimalSeparator && point < 0)
            point = static_cast<int>(digits.size());
        else
            break;
    }
    if (digits.empty())
        return std::nullopt;
    if (point < 0)
        point = static_cast<int>(digits.size());
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        int exponent = 0;
        const std::size_t start = i;
        // Further digits are still consumed once the exponent reaches 10000, but no longer added,
        // so a very long exponent cannot overflow the int.
        for (; i < text.size() && isDigit(text[i]); ++i)
            if (exponent < 10000)
                exponent = exponent * 10 + (text[i] - '0');
        if (i == start)
            return std::nullopt;
        point += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return fromDigits(negative, digits, point);
}

Decimal Decimal::fromDigits(bool negative, std::string_view digits, int pointPosition)
{
    Decimal d;
    d.m_negative = negative;
    d.m_digits = digits;
    d.m_point = pointPosition;
    d.normalize();
    return d;
}

// Each leading zero removed moves the point one place left: "0025" with point 3 becomes "25" with
// point 1. Trailing zeros go without touching the point. Zero always ends up with no digits, no
// sign and point 0; the defaulted operator== relies on this single form per value.
void Decimal::normalize()
{
    std::size_t leading = 0;
    while (leading < m_digits.size() && m_digits[leading] == '0')
        ++leading;
    m_digits.erase(0, leading);
    m_point -= static_cast<int>(leading);
    while (!m_digits.empty() && m_digits.back() == '0')
        m_digits.pop_back();
    if (m_digits.empty()) {
        m_negative = false;
        m_point = 0;
    }
}

std::string Decimal::integerDigits() const
{
    if (m_point <= 0)
        return {};
    const std::size_t point = static_cast<std::size_t>(m_point);
    std::string result = m_digits.substr(0, point);
    // The digits may end before the point: "25" with point 4 is 2500 and needs two zeros added.
    result.append(point > m_digits.size() ? point - m_digits.size() : 0, '0');
    return result;
}

std::string Decimal::fractionDigits(int count) const
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        // Places before the first digit or after the last one read as zero: 0.05 is "5" with point
        // -1, so three places give "050".
        const int at = m_point + i;
        result += at >= 0 && at < static_cast<int>(m_digits.size()) ? m_digits[at] : '0';
    }
    return result;
}

double Decimal::toDouble() const
{
    if (isZero())
        return 0;
    // "0.DIGITSeP" is exactly this value; from_chars rounds it correctly.
    const std::string text
        = std::string(m_negative ? "-" : "") + "0." + m_digits + "e" + std::to_string(m_point);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too large and too small report the same error, and the point position tells them apart: a
    // positive one means overflow, otherwise the value is too close to zero.
    if (result.ec == std::errc::result_out_of_range)
        return m_point > 0 ? (m_negative ? -HUGE_VAL : HUGE_VAL) : 0.0;
    return value;
}

std::optional<std::int64_t> Decimal::toInteger() const
{
    if (isZero())
        return 0;
    // The largest 64-bit signed value has 19 digits, so a longer number cannot fit. This also
    // keeps integerDigits from building a long run of zeros.
    if (!isInteger() || m_point > 19)
        return std::nullopt;
    const std::string digits = integerDigits();
    std::uint64_t magnitude = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec != std::errc())
        return std::nullopt;
    constexpr std::uint64_t maxPositive = std::numeric_limits<std::int64_t>::max();
    // The negative range reaches one further, to -9223372036854775808.
    if (magnitude > maxPositive + (m_negative ? 1 : 0))
        return std::nullopt;
    return m_negative ? static_cast<std::int64_t>(0 - magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

Decimal Decimal::rounded(int places) const
{
    // The number of digits that stay: 2.675 to 2 places has point 1, so 3 of its 4 digits stay and
    // the next one, 5, rounds them up to 2.68.
    const int keep = m_point + places;
    if (keep >= static_cast<int>(m_digits.size()))
        return *this;
    // The first digit lies at least one place below the last one kept, so the value is under half
    // of it. With keep at exactly 0 the first digit still decides: 0.5 to 0 places becomes 1.
    if (keep < 0)
        return {};
    std::string digits = m_digits.substr(0, static_cast<std::size_t>(keep));
    int point = m_point;
    if (m_digits[static_cast<std::size_t>(keep)] >= '5') {
        // Carry from the last kept digit: 2.67|5 -> 2.68, 9.9|9 -> 10.0.
        int at = keep - 1;
        while (at >= 0 && digits[static_cast<std::size_t>(at)] == '9')
            digits[static_cast<std::size_t>(at--)] = '0';
        if (at >= 0) {
            ++digits[static_cast<std::size_t>(at)];
        } else {
            // Each kept digit was a 9, or none was kept, so the number grows by one place on the
            // left.
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    return fromDigits(m_negative, digits, point);
}

Decimal Decimal::truncated(int places) const
{
    const int keep = m_point + places;
    if (keep >= static_cast<int>(m_digits.size()))
        return *this;
    if (keep <= 0)
        return {};
    return fromDigits(m_negative, m_digits.substr(0, static_cast<std::size_t>(keep)), m_point);
}

Decimal Decimal::negated() const
{
    Decimal d = *this;
    // Zero must stay without a sign, or it would no longer compare equal to a default Decimal.
    d.m_negative = !isZero() && !m_negative;
    return d;
}

std::string Decimal::toExactText() const
{
    if (isZero())
        return "0";
    return std::string(m_negative ? "-0." : "0.") + m_digits + 'e' + std::to_string(m_point);
}

std::string Decimal::toText(char decimalSeparator) const
{
    if (isZero())
        return "0";
    std::string text = m_negative ? "-" : "";
    const int length = static_cast<int>(m_digits.size());
    // Counts the separator and the zeros to be filled in, but not the sign: .05 takes 1 + 1 + 1 =
    // 3 characters.
    const int positionalLength = m_point <= 0 ? 1 - m_point + length
        : m_point >= length                   ? m_point
                                              : length + 1;
    const int limit = static_cast<int>(PositionalLimit);
    if (positionalLength > limit && m_point >= 0 && m_point < limit) {
        // Fraction digits past the limit are rounded away: 2/3 is .666...667 in 40 characters.
        return rounded(limit - 1 - m_point).toText(decimalSeparator);
    }
    if (positionalLength > limit) {
        // 1.5E+45, 1E-50
        text += m_digits.front();
        if (length > 1)
            text += decimalSeparator + m_digits.substr(1);
        // One digit goes before the separator here, while the stored point stands before the first
        // digit, hence the 1 taken off.
        const int exponent = m_point - 1;
        return text + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
    }
    if (m_point <= 0)
        return text + decimalSeparator + std::string(static_cast<std::size_t>(-m_point), '0')
            + m_digits;
    if (m_point >= length)
        return text + m_digits + std::string(static_cast<std::size_t>(m_point - length), '0');
    return text + m_digits.substr(0, static_cast<std::size_t>(m_point)) + decimalSeparator
        + m_digits.substr(static_cast<std::size_t>(m_point));
}

} // namespace platform::db::values
