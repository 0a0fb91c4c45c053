/*
 * Computes remainders, roundings to an integer, powers and precision checks on Decimal values. The
 * remainder shifts both operands by a common power of ten into 128-bit integers, and rounding up
 * or down edits the digit string, so neither passes through a double. A power is first tried with
 * exact multiplications and falls back to std::pow when the digits grow too many or the exponent
 * is not a whole number of zero or more. No state is kept between calls.
 */
#include "platform/db/values/NumberMath.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/DecimalArithmetic.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace platform::db::values {

using oracle::OracleError;

namespace {

__extension__ using Int128 = __int128;

constexpr int ExactDigits = 36; // within Int128
constexpr int OracleDigits = 38;
constexpr int LargestPointPosition = 126; // NUMBER holds less than 1E+126

// Digits "105" with point position 2 (10.5) give 1. Digits "12" with point position 4 (1200) would
// give -2, which becomes 0.
int fractionLength(const Decimal &d)
{
    return std::max(0, static_cast<int>(d.digits().size()) - d.pointPosition());
}

// d * 10^scale as an integer, when it has at most ExactDigits digits.
std::optional<Int128> scaledInteger(const Decimal &d, int scale)
{
    // The scale must be at least fractionLength(d), or the loop stops before the last digits and
    // drops them.
    const int length = d.pointPosition() + scale;
    if (length > ExactDigits)
        return std::nullopt;
    Int128 value = 0;
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Places past the stored digits count as zeros: 3 at scale 1 becomes 30.
        value = value * 10 + (at < d.digits().size() ? d.digits()[at] - '0' : 0);
    }
    return d.isNegative() ? -value : value;
}

Decimal fromScaledInteger(Int128 value, int scale)
{
    const bool negative = value < 0;
    std::string digits;
    for (Int128 rest = negative ? -value : value; rest > 0; rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    // Undoes scaledInteger: 15 at scale 1 has two digits, so the point goes to position 1 and the
    // value is 1.5.
    return Decimal::fromDigits(negative, digits, static_cast<int>(digits.size()) - scale);
}

// The integer n (no fraction) one further from zero: 12 -> 13, -0 -> -1.
Decimal awayFromZero(const Decimal &integer, bool negative)
{
    // The sign is a parameter because -0.4 truncates to zero, whose own sign could not be relied
    // on.
    std::string digits = integer.integerDigits();
    int at = static_cast<int>(digits.size()) - 1;
    while (at >= 0 && digits[static_cast<std::size_t>(at)] == '9')
        digits[static_cast<std::size_t>(at--)] = '0';
    // at is -1 when there was no digit other than 9: 99 has become 00 and needs a leading 1 to
    // make 100.
    if (at >= 0)
        ++digits[static_cast<std::size_t>(at)];
    else
        digits.insert(digits.begin(), '1');
    return Decimal::fromDigits(negative, digits, static_cast<int>(digits.size()));
}

// The product when it has at most Oracle's digits (and so is exact).
std::optional<Decimal> exactProduct(const Decimal &a, const Decimal &b)
{
    if (a.isZero() || b.isZero())
        return Decimal();
    if (a.digits().size() + b.digits().size() - 1 > OracleDigits)
        return std::nullopt;
    return multiply(a, b);
}

// base^exponent by squaring, while every step keeps within Oracle's digits.
std::optional<Decimal> exactPower(const Decimal &base, std::int64_t exponent)
{
    std::optional<Decimal> result = Decimal::fromInteger(1);
    std::optional<Decimal> square = base;
    // Each round uses one binary digit of the exponent. For 5 (binary 101) the result takes base,
    // skips base^2 and takes base^4. Exponent 0 runs no round and gives 1.
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1 && !(result = exactProduct(*result, *square)))
            return std::nullopt;
        // The last round needs no further square; computing one could exceed the digits and give
        // up an exact result for nothing.
        if (exponent > 1 && !(square = exactProduct(*square, *square)))
            return std::nullopt;
    }
    return result;
}

Decimal checkedRange(const Decimal &result)
{
    // 1E+126 has its point at position 127 and is refused, 9.9E+125 at 126 and passes.
    if (result.pointPosition() > LargestPointPosition)
        throw OracleError(1426, "numeric overflow");
    return result;
}

} // namespace

Decimal mod(const Decimal &m, const Decimal &n)
{
    if (n.isZero())
        return m;
    // One scale for both keeps the remainder in the same unit: 10.5 and 3 become 105 and 30, and
    // the remainder 15 is 1.5 again. The % operator truncates toward zero, so -10.5 gives -1.5.
    const int scale = std::max(fractionLength(m), fractionLength(n));
    const std::optional<Int128> dividend = scaledInteger(m, scale);
    const std::optional<Int128> divisor = scaledInteger(n, scale);
    if (!dividend || !divisor)
        throw OracleError(3001, "unimplemented feature: MOD of numbers beyond 36 digits");
    return fromScaledInteger(*dividend % *divisor, scale);
}

Decimal ceil(const Decimal &n)
{
    const Decimal integer = n.truncated(0);
    // Truncation already moves a negative number up (-2.5 to -2); only a positive fraction needs
    // the step, 2.5 to 2 to 3.
    return integer == n || n.isNegative() ? integer : awayFromZero(integer, false);
}

Decimal floor(const Decimal &n)
{
    const Decimal integer = n.truncated(0);
    // The mirror of ceil: 2.5 is done at 2, while -2.5 goes to -2 and then to -3.
    return integer == n || !n.isNegative() ? integer : awayFromZero(integer, true);
}

Decimal power(const Decimal &base, const Decimal &exponent, char decimalCharacter)
{
    // These two checks come first because std::pow would answer infinity or NaN, which would be
    // reported below as a numeric overflow.
    if (base.isZero() && exponent.isNegative())
        throw OracleError(3001, "unimplemented feature: POWER of zero to a negative exponent");
    if (base.isNegative() && !exponent.isInteger())
        throw OracleError(1428, "argument '" + base.toText(decimalCharacter) + "' is out of range");
    const std::optional<std::int64_t> integerExponent = exponent.toInteger();
    if (integerExponent && *integerExponent >= 0)
        if (const std::optional<Decimal> exact = exactPower(base, *integerExponent))
            return checkedRange(*exact);
    // Negative exponents arrive here too, so 2^-1 is computed as a double.
    const double result = std::pow(base.toDouble(), exponent.toDouble());
    if (!std::isfinite(result))
        throw OracleError(1426, "numeric overflow");
    // A double reaches past 1E+308, so a finite result can still be beyond NUMBER's range.
    return checkedRange(Decimal::fromDouble(result));
}

Decimal toPrecision(const Decimal &n, int precision, int scale)
{
    // The digits are counted after rounding, which can add one: 99.996 as NUMBER(4,2) rounds to
    // 100.00, and three integer digits exceed the two allowed.
    const Decimal rounded = n.rounded(scale);
    if (static_cast<int>(rounded.integerDigits().size()) > precision - scale)
        throw OracleError(1438, "value larger than specified precision allowed for this column");
    return rounded;
}

} // namespace platform::db::values
