#pragma once

#include "platform/db/values/Decimal.h"

namespace platform::db::values {

// SUM over NUMBER values, exact in decimal as Oracle's: 0.1 + 0.2 is 0.3, not
// 0.30000000000000004. A 128-bit integer carries sums of up to 36 digits; past that the sum
// goes on in NUMBER arithmetic (DecimalArithmetic). Trivially destructible, so that SQLite's
// aggregate memory can hold it.
class DecimalSum
{
public:
    void add(const Decimal &value);
    // Takes back a value added before, as a sliding window leaves it behind.
    void remove(const Decimal &value);
    bool isEmpty() const { return m_count == 0; }
    Decimal result() const;

private:
    __extension__ using Int128 = __int128;

    // NUMBER keeps at most 40 digits.
    static constexpr int WideDigits = 40;

    void accumulate(const Decimal &value);
    void leaveFastPath();
    Decimal wideSum() const;
    void setWideSum(const Decimal &sum);

    Int128 m_mantissa = 0; // the sum is m_mantissa / 10^m_scale while m_fast
    int m_scale = 0;
    bool m_fast = true;
    long long m_count = 0; // values added and not removed
    // Once off the fast path: the sum's digits, point and sign as in Decimal.
    char m_wideDigits[WideDigits] = {};
    int m_wideLength = 0;
    int m_widePoint = 0;
    bool m_wideNegative = false;
};

} // namespace platform::db::values
