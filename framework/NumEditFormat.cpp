/*
 * Converts between the numeric edit's text and its long double value. Reading reduces the text to
 * a bare digit string and parses that; writing turns the value into 18 decimal digits plus the
 * position of the point, then rounds, splits and groups them as characters. No binary arithmetic
 * takes part after the digits are made. The separators are fixed when the object is constructed.
 */
#include "framework/NumEditFormat.h"

#include "platform/core/FormatSettings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace framework {

namespace {

constexpr int significantDigits = 18;

// The value's first 18 significant digits and the number of them before the decimal point
// (0.00123 -> "123000000000000000", -2; 1234.5 -> "123450000000000000", 4).
struct Decimal
{
    std::string digits;
    int integerDigits = 0;
};

Decimal toDecimal(long double magnitude)
{
    if (magnitude == 0)
        return { std::string(significantDigits, '0'), 1 };
    char buffer[64];
    // The precision counts digits after the point, so 17 of them and the leading one make 18. The
    // longest result, with a four-digit exponent, fits the buffer easily.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, end); // "d.ddddddddddddddddde+XX"
    const size_t e = text.find('e');
    Decimal decimal;
    decimal.digits = text.substr(0, 1) + text.substr(2, e - 2);
    // The exponent is one less than the count of integer digits: 1234.5 is 1.2345e+03, hence 4;
    // 0.00123 is 1.23e-03, hence -2.
    decimal.integerDigits = std::stoi(text.substr(e + 1)) + 1;
    return decimal;
}

// Adds one unit in the last place of a digit string; true when it grew a digit (999 -> 1000).
bool increment(std::string &digits)
{
    // Carries from the right: a 9 becomes 0 and passes the unit on, any other digit absorbs it.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    // Reached when every digit was 9, and also for an empty string, which becomes "1".
    digits.insert(digits.begin(), '1');
    return true;
}

QString grouped(const std::string &integerPart, QChar separator)
{
    QString result;
    const int count = int(integerPart.size());
    // Counts from the right: 1234567 gets separators before the 2 and the 5. The test on i keeps
    // 123456 from starting with one.
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            result += separator;
        result += QLatin1Char(integerPart[size_t(i)]);
    }
    return result;
}

} // namespace

NumEditFormat::NumEditFormat(QChar decimalSeparator, QChar thousandSeparator)
    : m_decimal(decimalSeparator)
    , m_thousand(thousandSeparator)
{
}

NumEditFormat NumEditFormat::workstation()
{
    // Copies the separators as they are now; a later change of the settings reaches only objects
    // made after it.
    const platform::FormatSettings &settings = platform::formatSettings();
    return NumEditFormat(QLatin1Char(settings.decimalSeparator),
                         QLatin1Char(settings.thousandSeparator));
}

std::string NumEditFormat::digitString(const QString &text) const
{
    // The leading zero gives the parser a number even for an empty text, and turns ",5" into
    // "0.5".
    std::string digits = "0";
    bool separatorSeen = false;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += char(c.unicode());
        } else if (c == m_decimal && !separatorSeen) {
            digits += '.';
            separatorSeen = true;
        }
    }
    return digits;
}

long double NumEditFormat::textToValue(const QString &text, const QString &componentName) const
{
    // Without this test a control named "Edit1" that shows its name would read 1.
    if (text == componentName)
        return 0;
    const std::string digits = digitString(text);
    long double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars leaves the value untouched when out of range, so a number too large would
    // otherwise read 0.
    if (ec == std::errc::result_out_of_range)
        value = std::numeric_limits<long double>::infinity();
    // A minus with no digits or separator after it, as when typing starts, stays a plain 0.
    if (digits != "0" && text.startsWith(QLatin1Char('-')))
        value = -value;
    return value;
}

bool NumEditFormat::holds(const QString &text) const
{
    const std::string digits = digitString(text);
    const std::string integerPart = digits.substr(0, digits.find('.'));
    // Leading zeros do not count towards the limit, and a text of zeros or without digits is
    // accepted.
    const size_t firstSignificant = integerPart.find_first_not_of('0');
    return firstSignificant == std::string::npos
        || integerPart.size() - firstSignificant <= size_t(significantDigits);
}

QString NumEditFormat::plain(long double value, int decimals) const
{
    return format(value, decimals, false);
}

QString NumEditFormat::display(long double value, int decimals) const
{
    return format(value, decimals, true);
}

// Works on the digits of the absolute value and puts the sign back last. The number of decimals
// must not be negative, since it sets how many digits are kept.
QString NumEditFormat::format(long double value, int decimals, bool groupDigits) const
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    Decimal decimal = toDecimal(std::fabs(value));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();

    // The requested decimals do not apply here: 1.5e20 has 21 integer digits, its mantissa shrinks
    // to "15", and the text is 1, separator, 5, "E+20".
    if (decimal.integerDigits > significantDigits) {
        std::string mantissa = decimal.digits;
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        QString text = sign + QLatin1Char(mantissa[0]);
        if (mantissa.size() > 1)
            text += m_decimal + QString::fromLatin1(mantissa.substr(1));
        return text
            + QStringLiteral("E+%1").arg(decimal.integerDigits - 1, 2, 10, QLatin1Char('0'));
    }

    // Leading zeros of a number below one go into the digit string, so that the decimal point
    // stands after integerDigits (>= 0) digits.
    if (decimal.integerDigits < 0) {
        // 0.00123 arrives with -2 and becomes "00123..." with 0 integer digits; two decimals then
        // keep "00".
        decimal.digits.insert(0, size_t(-decimal.integerDigits), '0');
        decimal.integerDigits = 0;
    }
    // 1. Keep the digits up to the last decimal place, rounding half away from zero on the
    //    next one (12.345 with 2 decimals: "12345..." keeps "1234", next '5' -> "1235").
    const size_t keep = size_t(decimal.integerDigits + decimals);
    std::string digits = decimal.digits;
    if (keep < digits.size()) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        // A carry that adds a digit moves the point too: 999.995 with 2 decimals goes from "99999"
        // to "100000", now with 4 integer digits. 0.7 with no decimals keeps an empty string,
        // which grows to "1".
        if (roundUp && increment(digits))
            ++decimal.integerDigits;
    } else {
        // Places beyond the 18 known digits are filled with zeros.
        digits.append(keep - digits.size(), '0');
    }
    // 2. Split into the integer part ("0" when empty) and the decimals.
    std::string integerPart = digits.substr(0, size_t(decimal.integerDigits));
    // Either branch above leaves integerDigits + decimals characters, so the fraction has exactly
    // the requested length.
    const std::string fraction = digits.substr(size_t(decimal.integerDigits));
    const size_t firstSignificant = integerPart.find_first_not_of('0');
    integerPart
        = firstSignificant == std::string::npos ? "0" : integerPart.substr(firstSignificant);
    // 3. A number that rounds to zero has no sign.
    const bool zero = integerPart == "0" && fraction.find_first_not_of('0') == std::string::npos;

    QString text = zero ? QString() : sign;
    text += groupDigits ? grouped(integerPart, m_thousand) : QString::fromLatin1(integerPart);
    if (decimals > 0)
        text += m_decimal + QString::fromLatin1(fraction);
    return text;
}

} // namespace framework
