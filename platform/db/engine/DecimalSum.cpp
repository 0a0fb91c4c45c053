#include "platform/db/engine/DecimalSum.h"

#include <algorithm>
#include <string>

namespace platform::db::engine {

namespace {

// Past this many digits the sum leaves the exact path (an Int128 holds 38).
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
    if (value.isZero())
        return;
    m_approximate += value.toDouble();
    if (!m_exact)
        return;

    // value = digits x 10^(point - length): an integer mantissa and its scale.
    const int length = static_cast<int>(value.digits().size());
    const int scale = std::max(0, length - value.pointPosition());
    const int zeros = std::max(0, value.pointPosition() - length);
    if (length + zeros > MaxDigits || scale > MaxDigits) {
        m_exact = false;
        return;
    }
    Int128 mantissa = 0;
    for (char digit : value.digits())
        mantissa = mantissa * 10 + (digit - '0');
    for (int i = 0; i < zeros; ++i)
        mantissa *= 10;
    if (value.isNegative())
        mantissa = -mantissa;

    // Bring both to the larger scale, then add; any overflow leaves the exact path.
    Int128 sum = m_mantissa;
    for (; m_scale < scale; ++m_scale)
        if (__builtin_mul_overflow(sum, 10, &sum))
            m_exact = false;
    for (int s = scale; s < m_scale; ++s)
        if (__builtin_mul_overflow(mantissa, 10, &mantissa))
            m_exact = false;
    if (!m_exact || __builtin_add_overflow(sum, mantissa, &m_mantissa))
        m_exact = false;
}

Decimal DecimalSum::result() const
{
    if (!m_exact)
        return Decimal::fromDouble(static_cast<double>(m_approximate));
    const bool negative = m_mantissa < 0;
    Int128 magnitude = negative ? -m_mantissa : m_mantissa;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return Decimal::fromDigits(negative, digits, static_cast<int>(digits.size()) - m_scale);
}

} // namespace platform::db::engine
