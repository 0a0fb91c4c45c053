/*
 * Keeps a running decimal sum that values can join and leave. While m_fast holds, the sum is an
 * integer mantissa with a decimal scale; the first value that does not fit moves it into a digit
 * buffer, where NUMBER addition carries on. Nothing here switches back, even when later removals
 * make the sum small again.
 */
#include "platform/db/values/DecimalSum.h"

#include "platform/db/values/DecimalArithmetic.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::db::values {

namespace {

// Past this many digits the sum leaves the fast path (an Int128 holds 38).
constexpr int MaxDigits = 36;

} // namespace

void DecimalSum::remove(const Decimal &value)
{
    accumulate(value.negated());
    --m_count;
}

void DecimalSum::add(const Decimal &value)
{
    accumulate(value);
    ++m_count;
}

void DecimalSum::accumulate(const Decimal &value)
{
    // A zero changes neither sum nor scale, but the callers still count it, so a sum of zeros is
    // not empty.
    if (value.isZero())
        return;
    if (!m_fast) {
        setWideSum(values::add(wideSum(), value));
        return;
    }

    // value = digits x 10^(point - length): an integer mantissa and its scale.
    const int length = static_cast<int>(value.digits().size());
    // Digits 125 with point 2 (12.5) give scale 1; digits 12 with point 4 (1200) give two zeros to
    // append.
    const int scale = std::max(0, length - value.pointPosition());
    const int zeros = std::max(0, value.pointPosition() - length);
    bool fits = length + zeros <= MaxDigits && scale <= MaxDigits;
    Int128 mantissa = 0;
    if (fits) {
        for (char digit : value.digits())
            mantissa = mantissa * 10 + (digit - '0');
        for (int i = 0; i < zeros; ++i)
            mantissa *= 10;
        if (value.isNegative())
            mantissa = -mantissa;
    }

    // Bring both to the larger scale, then add; any overflow leaves the fast path.
    Int128 sum = m_mantissa;
    // Scaling works on copies, because leaveFastPath still needs the old members after an
    // overflow.
    int sumScale = m_scale;
    // For 0.5 + 0.25, 5 at scale 1 becomes 50 at scale 2, and the total is 75.
    for (; fits && sumScale < scale; ++sumScale)
        fits = !__builtin_mul_overflow(sum, 10, &sum);
    for (int s = scale; fits && s < sumScale; ++s)
        fits = !__builtin_mul_overflow(mantissa, 10, &mantissa);
    Int128 total = 0;
    if (fits && !__builtin_add_overflow(sum, mantissa, &total)) {
        m_mantissa = total;
        m_scale = sumScale;
        return;
    }
    leaveFastPath();
    setWideSum(values::add(wideSum(), value));
}

Decimal DecimalSum::result() const
{
    if (!m_fast)
        return wideSum();
    const bool negative = m_mantissa < 0;
    Int128 magnitude = negative ? -m_mantissa : m_mantissa;
    std::string digits;
    // Runs at least once, so a zero mantissa still yields the digit 0.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return toOraclePrecision(
        Decimal::fromDigits(negative, digits, static_cast<int>(digits.size()) - m_scale));
}

void DecimalSum::leaveFastPath()
{
    // Must be read before m_fast is cleared, since result() would otherwise take the still
    // unfilled wide buffer.
    const Decimal sum = result();
    m_fast = false;
    setWideSum(sum);
}

Decimal DecimalSum::wideSum() const
{
    return Decimal::fromDigits(m_wideNegative,
                               std::string_view(m_wideDigits, std::size_t(m_wideLength)),
                               m_widePoint);
}

void DecimalSum::setWideSum(const Decimal &sum)
{
    // NUMBER arithmetic rounds every result to at most WideDigits digits.
    m_wideLength = static_cast<int>(std::min<std::size_t>(sum.digits().size(), WideDigits));
    std::memcpy(m_wideDigits, sum.digits().data(), std::size_t(m_wideLength));
    m_widePoint = sum.pointPosition();
    m_wideNegative = sum.isNegative();
}

} // namespace platform::db::values
