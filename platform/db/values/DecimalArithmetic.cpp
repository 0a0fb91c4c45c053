/*
 * Adds, subtracts, multiplies, divides and compares Decimals exactly as integers of decimal digits
 * with a power of ten. Each operation picks the cheapest route the lengths allow: 64-bit and
 * 128-bit arithmetic for short operands, loops over words or single digits for long ones. The
 * digits and their point then go through Decimal::fromDigits, which drops outer zeros, so the
 * helpers may return leading zeros freely. Nonzero results are finally rounded and range-checked
 * by toOraclePrecision; compare works on the operands as they are.
 */
#include "platform/db/values/DecimalArithmetic.h"

#include "platform/db/oracle/OracleError.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db::values {

namespace {

// __extension__ keeps GCC and Clang from warning about the non-standard type in pedantic mode.
__extension__ using Int128 = __int128;
__extension__ using Uint128 = unsigned __int128;

constexpr int MaxSignificant = 40;
// A quotient is worked out one digit past what is kept, to round on.
constexpr int QuotientDigits = MaxSignificant + 1;
constexpr int MaxPoint = 126; // 10^126 has its point after 127 digits: overflow
constexpr int MinPoint = -129; // 10^-130, the smallest NUMBER above zero
// A term this many places below the other cannot reach the digits a NUMBER keeps.
constexpr int NegligibleGap = MaxSignificant + 5;

// Mantissas of up to 19 digits fit 64 bits; sums of up to 37 digits fit a signed 128.
constexpr std::size_t Word = 19;
constexpr std::size_t WideWord = 37;
// The largest power of ten that fits 64 bits.
constexpr std::uint64_t WordBase = 10000000000000000000ull; // 10^19

// A Decimal is its digits, as an integer, times 10^exponentOf.
int exponentOf(const Decimal &d)
{
    // 2.5 has point 1 and two digits, so it is 25 x 10^-1.
    return d.pointPosition() - static_cast<int>(d.digits().size());
}

// Takes at most 19 digits; there is no check, and a longer string could wrap around. Callers split
// or measure their digits first.
std::uint64_t toWord(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

Uint128 toWide(std::string_view digits)
{
    if (digits.size() <= Word)
        return toWord(digits);
    // The high part goes through toWord too, so the whole may have up to 38 digits.
    const std::size_t high = digits.size() - Word;
    return Uint128(toWord(digits.substr(0, high))) * WordBase + toWord(digits.substr(high));
}

// Pads with zeros on the left. A word inside a longer number needs this, or its zeros would
// vanish: 7 x 10^19 + 5 must read as 7, eighteen zeros and 5.
std::string wordText(std::uint64_t word, std::size_t width)
{
    std::string text = std::to_string(word);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

std::string toDigits(Uint128 value)
{
    if (value <= std::numeric_limits<std::uint64_t>::max())
        return std::to_string(static_cast<std::uint64_t>(value));
    // The leading part is written without padding by the recursive call, and only the words after
    // it get their full width.
    return toDigits(value / WordBase) + wordText(static_cast<std::uint64_t>(value % WordBase), Word);
}

// The caller has to keep n small enough for 128 bits; sum does so by checking the aligned lengths
// first.
Uint128 powerOfTen(int n)
{
    Uint128 power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// Indexed by the exponent, from 10^0 to 10^19, so that a dividend chunk of any length up to one
// word can be shifted in.
constexpr std::uint64_t WordPowers[] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
};

// Digit strings without leading zeros, compared as the integers they are.
int compareIntegers(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Zero becomes the empty string, which divideIntegers takes as the sign that nothing remains.
std::string stripLeadingZeros(std::string digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    return digits;
}

// Both of the same length; the sum has one digit more.
std::string addIntegers(std::string_view a, std::string_view b)
{
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int digit = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    return sum;
}

// a >= b, b no longer than a.
std::string subtractIntegers(std::string_view a, std::string_view b)
{
    // Works from the right and treats missing digits of b as zeros. The result keeps the length of
    // a, leading zeros included: 100 - 7 gives "093".
    std::string difference(a);
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t at = a.size() - 1 - i;
        const int subtrahend = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        int digit = (a[at] - '0') - subtrahend - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[at] = static_cast<char>('0' + digit + 10 * borrow);
    }
    return difference;
}

std::string multiplyIntegers(std::string_view a, std::string_view b)
{
    // Column i + j + 1 gathers the digit products unreduced, and the second loop carries from
    // right to left. 12 x 34 gathers 0, 3, 10, 8, which becomes 0408. The first column receives
    // carries only and may stay zero.
    std::vector<int> columns(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            columns[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t k = columns.size() - 1; k > 0; --k) {
        columns[k - 1] += columns[k] / 10;
        columns[k] %= 10;
    }
    std::string product;
    product.reserve(columns.size());
    for (int digit : columns)
        product += static_cast<char>('0' + digit);
    return product;
}

// The digits of dividend / divisor, the point after the first `dividend.size()` of them,
// until the quotient is exact or has QuotientDigits significant digits.
std::string divideIntegers(std::string_view dividend, std::string_view divisor)
{
    std::string quotient;
    std::string remainder;
    int significant = 0;
    for (std::size_t i = 0;; ++i) {
        // Stopping on an empty remainder is right only once the dividend is used up, since its
        // later digits still have to be placed in the quotient.
        if (i >= dividend.size() && remainder.empty())
            break;
        if (significant >= QuotientDigits)
            break;
        // Schoolbook division: bring down the next digit, or a zero after the end. 1 / 8 yields 0,
        // 1, 2, 5, and with the point after the first digit that is 0.125.
        remainder += i < dividend.size() ? dividend[i] : '0';
        remainder = stripLeadingZeros(std::move(remainder));
        int digit = 0;
        // The remainder was below the divisor before the new digit came in, so this runs at most
        // nine times.
        while (compareIntegers(remainder, divisor) >= 0) {
            remainder = stripLeadingZeros(subtractIntegers(remainder, divisor));
            ++digit;
        }
        quotient += static_cast<char>('0' + digit);
        // Leading zeros of the quotient do not count, otherwise a small quotient would end with
        // too few digits.
        if (significant > 0 || digit > 0)
            ++significant;
    }
    return quotient;
}

// The same for a divisor of one word, a word of the dividend at a time: every step divides a
// 128-bit value (remainder < divisor < 2^64, times at most 10^19) by the divisor.
std::string divideByWord(std::string_view dividend, std::uint64_t divisor)
{
    std::string quotient;
    quotient.reserve(dividend.size() + 3 * Word);
    std::uint64_t remainder = 0;
    for (std::size_t at = 0;;) {
        std::size_t length = Word;
        std::uint64_t chunk = 0;
        // The first chunks come from the dividend, the last one possibly shorter than a word.
        // After them, whole words of zeros follow until the remainder is gone or enough digits are
        // there.
        if (at < dividend.size()) {
            length = std::min(Word, dividend.size() - at);
            chunk = toWord(dividend.substr(at, length));
            at += length;
        } else {
            const std::size_t first = quotient.find_first_not_of('0');
            if (remainder == 0
                || (first != std::string::npos && quotient.size() - first >= QuotientDigits))
                break;
        }
        // The remainder is below the divisor, so the quotient of this step is below 10^length and
        // fits the width it is padded to. That padding keeps one quotient digit per dividend
        // digit, which divide relies on to place the point.
        const Uint128 value = Uint128(remainder) * WordPowers[length] + chunk;
        quotient += wordText(static_cast<std::uint64_t>(value / divisor), length);
        remainder = static_cast<std::uint64_t>(value % divisor);
    }
    return quotient;
}

// digits x factor, a word of digits at a time from the right.
std::string multiplyByWord(std::string_view digits, std::uint64_t factor)
{
    std::vector<std::uint64_t> words; // least significant first
    words.reserve(digits.size() / Word + 2);
    std::uint64_t carry = 0;
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t start = end > Word ? end - Word : 0;
        // Two values below 10^19 multiplied, plus a carry below 10^19, stay under 10^38 and so
        // within 128 bits.
        const Uint128 value = Uint128(toWord(digits.substr(start, end - start))) * factor + carry;
        words.push_back(static_cast<std::uint64_t>(value % WordBase));
        carry = static_cast<std::uint64_t>(value / WordBase);
        end = start;
    }
    // The last carry is the leading word. It may be 0, which is dropped later when the Decimal is
    // built.
    std::string product = std::to_string(carry);
    for (auto word = words.rbegin(); word != words.rend(); ++word)
        product += wordText(*word, Word);
    return product;
}

// Adds two signed values. A zero operand or one far smaller than the other is skipped; otherwise
// both are brought to the smaller exponent and added as 128-bit integers or, when too long for
// that, as digit strings.
Decimal sum(const Decimal &a, const Decimal &b)
{
    if (b.isZero())
        return toOraclePrecision(a);
    if (a.isZero())
        return toOraclePrecision(b);
    // Points at 50 and 4 are 46 apart, so the smaller term is left out instead of being aligned
    // with a long run of zeros. An operand of more than 40 digits does not take this exit.
    if (a.pointPosition() - b.pointPosition() > NegligibleGap
        && a.digits().size() <= MaxSignificant)
        return toOraclePrecision(a);
    if (b.pointPosition() - a.pointPosition() > NegligibleGap
        && b.digits().size() <= MaxSignificant)
        return toOraclePrecision(b);

    // Both as integers at the smaller exponent.
    const int exponent = std::min(exponentOf(a), exponentOf(b));
    // For 2.5 + 0.125 the common exponent is -3: 25 becomes 2500, four digits, and 125 stays. The
    // sum 2625 then has its point at 4 - 3 = 1, so 2.625.
    const std::size_t aLength = a.digits().size() + (exponentOf(a) - exponent);
    const std::size_t bLength = b.digits().size() + (exponentOf(b) - exponent);
    if (aLength <= WideWord && bLength <= WideWord) {
        Int128 x = Int128(toWide(a.digits()) * powerOfTen(exponentOf(a) - exponent));
        // The lengths checked above include the zeros added here, so the scaled values fit as
        // well.
        Int128 y = Int128(toWide(b.digits()) * powerOfTen(exponentOf(b) - exponent));
        const Int128 total = (a.isNegative() ? -x : x) + (b.isNegative() ? -y : y);
        const std::string digits = toDigits(Uint128(total < 0 ? -total : total));
        return toOraclePrecision(Decimal::fromDigits(
            total < 0, digits, static_cast<int>(digits.size()) + exponent));
    }

    const std::size_t length = std::max(aLength, bLength);
    // Zeros on the right bring the number to the common exponent, zeros on the left to the common
    // length that the string helpers and the text comparison need.
    auto aligned = [&](const Decimal &d, std::size_t ownLength) {
        return std::string(length - ownLength, '0') + d.digits()
            + std::string(ownLength - d.digits().size(), '0');
    };
    const std::string x = aligned(a, aLength);
    const std::string y = aligned(b, bLength);
    std::string digits;
    // With equal signs the common sign stands. Otherwise the smaller magnitude is subtracted from
    // the larger, whose sign wins; when both are equal the digits are all zeros and normalization
    // removes the sign.
    bool negative = a.isNegative();
    if (a.isNegative() == b.isNegative()) {
        digits = addIntegers(x, y);
    } else if (x >= y) { // same length: text order is numeric order
        digits = subtractIntegers(x, y);
    } else {
        digits = subtractIntegers(y, x);
        negative = b.isNegative();
    }
    return toOraclePrecision(
        Decimal::fromDigits(negative, digits, static_cast<int>(digits.size()) + exponent));
}

} // namespace

Decimal add(const Decimal &a, const Decimal &b)
{
    return sum(a, b);
}

Decimal subtract(const Decimal &a, const Decimal &b)
{
    return sum(a, b.negated());
}

Decimal multiply(const Decimal &a, const Decimal &b)
{
    if (a.isZero() || b.isZero())
        return {};
    const std::string &x = a.digits();
    const std::string &y = b.digits();
    // Two factors of up to 19 digits give less than 10^38, which fits 128 bits. If only one is
    // that short it becomes the single-word factor; digit by digit is left for two long ones.
    const std::string digits = x.size() <= Word && y.size() <= Word
        ? toDigits(Uint128(toWord(x)) * toWord(y))
        : y.size() <= Word ? multiplyByWord(x, toWord(y))
        : x.size() <= Word ? multiplyByWord(y, toWord(x))
                           : multiplyIntegers(x, y);
    // Exponents add up: 2.5 x 0.04 is 25 x 4 = 100 with exponent -1 - 2 = -3, so three digits with
    // point 0, which is 0.1.
    const int exponent = exponentOf(a) + exponentOf(b);
    return toOraclePrecision(Decimal::fromDigits(a.isNegative() != b.isNegative(), digits,
                                                 static_cast<int>(digits.size()) + exponent));
}

Decimal divide(const Decimal &dividend, const Decimal &divisor)
{
    // Tested before the dividend, so zero divided by zero throws too.
    if (divisor.isZero())
        throw oracle::OracleError(1476, "divisor is equal to zero");
    if (dividend.isZero())
        return {};
    const std::string digits = divisor.digits().size() <= Word
        ? divideByWord(dividend.digits(), toWord(divisor.digits()))
        : divideIntegers(dividend.digits(), divisor.digits());
    // Both helpers give one quotient digit per dividend digit before the point. 2.5 / 0.5 divides
    // 25 by 5 into "05", the exponents cancel out, and point 2 makes it 5.
    const int point = static_cast<int>(dividend.digits().size());
    const int exponent = exponentOf(dividend) - exponentOf(divisor);
    return toOraclePrecision(Decimal::fromDigits(dividend.isNegative() != divisor.isNegative(),
                                                 digits, point + exponent));
}

// Returns -1, 0 or 1. Signs decide first, then the point position, which orders magnitudes because
// the first digit is never zero, and last the digits. The sign then turns the order round for
// negatives: -2 has a smaller magnitude than -10, so it compares as greater.
int compare(const Decimal &a, const Decimal &b)
{
    const int aSign = a.isZero() ? 0 : a.isNegative() ? -1 : 1;
    const int bSign = b.isZero() ? 0 : b.isNegative() ? -1 : 1;
    if (aSign != bSign)
        return aSign < bSign ? -1 : 1;
    if (aSign == 0)
        return 0;
    int magnitude = 0;
    if (a.pointPosition() != b.pointPosition()) {
        magnitude = a.pointPosition() < b.pointPosition() ? -1 : 1;
    } else {
        // Without leading or trailing zeros, text order is the order of the fractions.
        const int order = a.digits().compare(b.digits());
        magnitude = order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    return aSign * magnitude;
}

Decimal toOraclePrecision(const Decimal &value)
{
    if (value.isZero())
        return value;
    const int point = value.pointPosition();
    // NUMBER stores pairs of decimal digits, twenty at most, split at the point. With an odd point
    // the first pair holds one digit only, which leaves 39: 1 / 3 keeps 40 threes, 10 / 3 keeps
    // 39.
    const int kept = point % 2 == 0 ? MaxSignificant : MaxSignificant - 1;
    const Decimal rounded = value.rounded(kept - point);
    // The range is tested after rounding, because a carry through a run of nines can move the
    // point one place up.
    if (rounded.pointPosition() > MaxPoint)
        throw oracle::OracleError(1426, "numeric overflow");
    // Too small a value becomes zero without an error, unlike one that is too large.
    if (rounded.pointPosition() < MinPoint)
        return {};
    return rounded;
}

} // namespace platform::db::values
