#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::db::values {

// A number as decimal digits, the way Oracle's NUMBER holds it, so that rounding, formatting
// and summing work on the decimal value a user sees rather than on its binary approximation
// (2.675 is 2.67499999999999982... as a double, yet ROUND(2.675, 2) must be 2.68).
//
// The value is 0.d1d2d3... x 10^pointPosition, that is digits() with the decimal point after
// pointPosition() of them: digits "25", point 1 is 2.5; digits "5", point -1 is 0.005.
class Decimal
{
public:
    Decimal() = default; // zero

    // The double's shortest decimal text, cut to 15 significant digits when the rest is binary
    // noise in the fraction (0.1 + 0.2 = 0.30000000000000004 becomes 0.3). Not finite: ORA-01426
    // (numeric overflow), as the server answers for such a bound number; never zero.
    static Decimal fromDouble(double value);
    static Decimal fromInteger(std::int64_t value);
    // Plain number text: optional blanks, sign, digits with at most one decimalSeparator,
    // optional exponent (E+3). No group separators. nullopt when it is not such a number.
    static std::optional<Decimal> parse(std::string_view text, char decimalSeparator);
    // Sign, digit string (leading and trailing zeros allowed) and point position as above.
    static Decimal fromDigits(bool negative, std::string_view digits, int pointPosition);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    bool isInteger() const { return pointPosition() >= static_cast<int>(m_digits.size()); }
    const std::string &digits() const { return m_digits; } // no leading or trailing zeros
    int pointPosition() const { return m_point; }

    // Digits left of the point ("" for a value below 1) and the first count digits right of it.
    std::string integerDigits() const;
    std::string fractionDigits(int count) const;

    double toDouble() const;
    // The value as an integer when it is one and fits.
    std::optional<std::int64_t> toInteger() const;

    // Half away from zero at `places` decimal places (negative places round left of the
    // point: ROUND(1250, -2) = 1300); truncation toward zero.
    Decimal rounded(int places) const;
    Decimal truncated(int places) const;
    Decimal negated() const;

    // Oracle's TO_CHAR without a mask: 5, 2.5, .5, -.5, never a trailing zero; at most 40
    // characters: fraction digits past them rounded away, an exponent for what does not fit
    // otherwise (1E+40, 1E-50).
    std::string toText(char decimalSeparator) const;

    // Every digit, for parse to read back: "-0.25e1" is -2.5.
    std::string toExactText() const;

    bool operator==(const Decimal &) const = default;

private:
    void normalize();

    bool m_negative = false;
    std::string m_digits;
    int m_point = 0;
};

} // namespace platform::db::values
