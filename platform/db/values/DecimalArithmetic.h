#pragma once

#include "platform/db/values/Decimal.h"

namespace platform::db::values {

// Oracle's NUMBER arithmetic: the exact result, rounded (half away from zero) to what a NUMBER
// holds, twenty base-100 digits: 40 significant digits, 39 when the first base-100 digit has
// one digit (10/3 is 3.33333333333333333333333333333333333333, 1/3 has forty 3s). A result of
// 10^126 or more raises ORA-01426; one below 10^-130 is zero.
Decimal add(const Decimal &a, const Decimal &b);
Decimal subtract(const Decimal &a, const Decimal &b);
Decimal multiply(const Decimal &a, const Decimal &b);
// ORA-01476 for a zero divisor.
Decimal divide(const Decimal &dividend, const Decimal &divisor);

// -1, 0 or 1 as a is below, equal to or above b; exact at any number of digits.
int compare(const Decimal &a, const Decimal &b);

// The value as a NUMBER holds it (rounding, overflow and underflow as above).
Decimal toOraclePrecision(const Decimal &value);

} // namespace platform::db::values
