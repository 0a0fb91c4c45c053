#pragma once

#include "platform/db/engine/Decimal.h"

namespace platform::db::engine {

// SUM over NUMBER values, exact in decimal: each value counts as its decimal form
// (Decimal::fromDouble), so 0.1 + 0.2 is 0.3, as in Oracle, not 0.30000000000000004.
// Sums that outgrow 36 digits of integer and fraction together carry on in binary.
class DecimalSum
{
public:
    void add(const Decimal &value);
    // Takes back a value added before, as a sliding window leaves it behind.
    void remove(const Decimal &value);
    bool isEmpty() const { return m_count == 0; }
    Decimal result() const;

private:
    void accumulate(const Decimal &value);

    __extension__ using Int128 = __int128;

    Int128 m_mantissa = 0; // the sum is m_mantissa / 10^m_scale while m_exact
    int m_scale = 0;
    bool m_exact = true;
    long double m_approximate = 0;
    long long m_count = 0; // values added and not removed
};

} // namespace platform::db::engine
