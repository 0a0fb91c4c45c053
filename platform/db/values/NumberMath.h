#pragma once

#include "platform/db/values/Decimal.h"

namespace platform::db::values {

// Oracle's MOD, CEIL, FLOOR and POWER over decimal values, exact where Oracle's are.
// Failures throw OracleError.

// MOD(m, n) = m - n * TRUNC(m / n), so the sign follows m, and MOD(m, 0) = m: exact for
// values whose digits fit 36 places (10.5 mod 3 = 1.5); larger ones are ORA-03001.
Decimal mod(const Decimal &m, const Decimal &n);

Decimal ceil(const Decimal &n);
Decimal floor(const Decimal &n);

// POWER(base, exponent): exact for an integer exponent while the digits stay within Oracle's
// 38 (1.1^2 = 1.21), else to a double's precision. A negative base with a fractional
// exponent is ORA-01428 naming the base (written with decimalCharacter); a result beyond
// NUMBER's range ORA-01426; zero to a negative exponent is refused (ORA-03001).
Decimal power(const Decimal &base, const Decimal &exponent, char decimalCharacter);

// CAST to NUMBER(precision, scale): rounded to scale places; ORA-01438 when more than
// precision - scale digits remain left of the point.
Decimal toPrecision(const Decimal &n, int precision, int scale);

} // namespace platform::db::values
