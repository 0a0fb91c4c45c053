#include "platform/db/oracle/print/ServerFunctions.h"

#include "platform/db/oracle/RuntimeFunctions.h"

#include <algorithm>
#include <iterator>

namespace platform::db::oracle {

namespace {

using namespace runtime;

// numeric computes exactly, and a NUMBER keeps 38-40 digits of the result: the runtime's
// ora_precision rounds it so (ora_result first lets the common short result pass). A quotient is
// worked out to 60 decimals first (the server keeps about 20 digits of one unless the dividend
// carries more decimals), enough for the 41 digits to round on of any quotient above 10^-19. The
// server raises division_by_zero (ORA-01476) itself. concat() reads NULL as empty text as Oracle's
// || does, and Oracle's empty result is NULL. numeric SUM is exact.
constexpr ServerFunction Forms[] = {
    { Add, "talmo_ora.ora_result(", " + ", ")" },
    { Subtract, "talmo_ora.ora_result(", " - ", ")" },
    { Multiply, "talmo_ora.ora_result(", " * ", ")" },
    { Divide, "talmo_ora.ora_precision(CAST(",
      " AS numeric) * 1.000000000000000000000000000000000000000000000000000000000000 / (", "))" },
    { Concat, "NULLIF(CONCAT(", ", ", "), '')" },
    { Sum, "SUM(", ", ", ")" },
    { Length, "LENGTH(", ", ", ")" },
    // ltrim(), rtrim() and translate() agree with Oracle but for the empty result.
    { Ltrim, "NULLIF(LTRIM(", ", ", "), '')" },
    { Rtrim, "NULLIF(RTRIM(", ", ", "), '')" },
    { Translate, "NULLIF(TRANSLATE(", ", ", "), '')" },
    // The runtime schema's functions, of the same names.
    { ToNumber, "talmo_ora.ora_to_number(", ", ", ")" },
    { ExactNumber, "talmo_ora.ora_number(", ", ", ")" },
    { ToDate, "talmo_ora.ora_to_date(", ", ", ")" },
    { NumberToChar, "talmo_ora.ora_number_to_char(", ", ", ")" },
    { DateToChar, "talmo_ora.ora_date_to_char(", ", ", ")" },
    { Round, "talmo_ora.ora_round(", ", ", ")" },
    { Trunc, "talmo_ora.ora_trunc(", ", ", ")" },
    { RoundDate, "talmo_ora.ora_round_date(", ", ", ")" },
    { TruncDate, "talmo_ora.ora_trunc_date(", ", ", ")" },
    { DateAdd, "talmo_ora.ora_date_add(", ", ", ")" },
    { DateSubtract, "talmo_ora.ora_date_subtract(", ", ", ")" },
    { DaysBetween, "talmo_ora.ora_days_between(", ", ", ")" },
    { AddMonths, "talmo_ora.ora_add_months(", ", ", ")" },
    { LastDay, "talmo_ora.ora_last_day(", ", ", ")" },
    { MonthsBetween, "talmo_ora.ora_months_between(", ", ", ")" },
    { NextDay, "talmo_ora.ora_next_day(", ", ", ")" },
    { Extract, "talmo_ora.ora_extract(", ", ", ")" },
    { Upper, "talmo_ora.ora_upper(", ", ", ")" },
    { Lower, "talmo_ora.ora_lower(", ", ", ")" },
    { Substr, "talmo_ora.ora_substr(", ", ", ")" },
    { Sysdate, "talmo_ora.ora_sysdate(", ", ", ")" },
    { User, "talmo_ora.ora_user(", ", ", ")" },
    { Raise, "talmo_ora.ora_raise(", ", ", ")" },
    { Mod, "talmo_ora.ora_mod(", ", ", ")" },
    { Power, "talmo_ora.ora_power(", ", ", ")" },
    { Ceil, "talmo_ora.ora_ceil(", ", ", ")" },
    { Floor, "talmo_ora.ora_floor(", ", ", ")" },
    { CastNumber, "talmo_ora.ora_cast_number(", ", ", ")" },
    { Greatest, "talmo_ora.ora_greatest(", ", ", ")" },
    { Least, "talmo_ora.ora_least(", ", ", ")" },
    { Nvl, "talmo_ora.ora_nvl(", ", ", ")" },
    { Instr, "talmo_ora.ora_instr(", ", ", ")" },
    { Lpad, "talmo_ora.ora_lpad(", ", ", ")" },
    { Rpad, "talmo_ora.ora_rpad(", ", ", ")" },
    { Trim, "talmo_ora.ora_trim(", ", ", ")" },
    { Replace, "talmo_ora.ora_replace(", ", ", ")" },
    { Initcap, "talmo_ora.ora_initcap(", ", ", ")" },
    { CastVarchar2, "talmo_ora.ora_cast_varchar2(", ", ", ")" },
};

} // namespace

const ServerFunction *ServerFunctions::find(std::string_view name)
{
    const auto found = std::find_if(std::begin(Forms), std::end(Forms),
                                    [&](const ServerFunction &form) { return form.name == name; });
    return found == std::end(Forms) ? nullptr : found;
}

const char *serverType(DataType type)
{
    switch (type) {
    case DataType::Number:
        return "numeric";
    case DataType::Date:
        return "timestamp(0)";
    case DataType::Blob:
        return "bytea";
    case DataType::Varchar2:
    case DataType::Unknown:
        break;
    }
    return "text";
}

} // namespace platform::db::oracle
