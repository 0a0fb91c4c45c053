#pragma once

// The functions through which translated statements get Oracle's semantics. The translator
// writes calls to them. The embedded engine registers them on every SQLite connection: there
// dates are stored and passed as canonical text "YYYY-MM-DD HH:MM:SS" and numbers as SQLite
// integers or reals (within an expression, also as the engine's blob of more digits: see
// ora_add). On the server the printer writes each one as PostgreSQL's own SQL or as
// the function of the same name in the ERP database's schema talmo_ora
// (print/ServerFunctions.cpp), over numeric and timestamp(0). Conversions between text and
// number or date follow the session's NLS settings. Every function returns NULL for a NULL
// argument unless said otherwise, and raises errors as "ORA-NNNNN: text" messages.
namespace platform::db::oracle::runtime {

// ora_to_number(text [, mask]): text to number (NLS decimal and group characters);
// a number passes unchanged; ORA-01722 when the text is not a number.
inline constexpr const char *ToNumber = "ora_to_number";
// ora_to_date(text [, mask]): text to a canonical date (NLS date format without a mask);
// a canonical date passes unchanged; ORA-01858, ORA-01861, ORA-01843, ORA-01847, ORA-01839
// on failure, ORA-01810 for a mask that names an element twice.
inline constexpr const char *ToDate = "ora_to_date";
// ora_number_to_char(number [, mask]): TO_CHAR of a number. Without a mask the shortest
// text (5 -> '5', 2.5 -> '2,5' under a decimal comma, 0.5 -> ',5'); with a mask Oracle's
// number format model (9 0 . , D G FM S MI $ B EEEE, or TM, TM9, TME alone), a blank for the
// sign, '#' on overflow.
inline constexpr const char *NumberToChar = "ora_number_to_char";
// ora_date_to_char(date [, mask]): TO_CHAR of a date (NLS date format without a mask).
inline constexpr const char *DateToChar = "ora_date_to_char";
// ora_add(a, b), ora_sub(a, b), ora_mul(a, b), ora_div(a, b): NUMBER arithmetic, exact in
// decimal and rounded to NUMBER's 38-40 digits; ORA-01426 past 10^126, ORA-01476 when
// dividing by 0. On the embedded engine a result with more digits than a double holds is the
// engine's own blob, which only these functions, ora_cmp, ora_round, ora_trunc, ora_sum,
// ora_number_to_char and the cursors read: elsewhere the translator wraps it in ora_num.
inline constexpr const char *Add = "ora_add";
inline constexpr const char *Subtract = "ora_sub";
inline constexpr const char *Multiply = "ora_mul";
inline constexpr const char *Divide = "ora_div";
// ora_number(text): a number literal that a double or a 64-bit integer would not hold as
// written ('.' for the point, an exponent allowed), exact as the arithmetic's results;
// ORA-01426 from 10^126, zero below 10^-130.
inline constexpr const char *ExactNumber = "ora_number";
// ora_cmp(a, b): -1, 0 or 1 as a is below, equal to or above b, exactly. Embedded only.
inline constexpr const char *Compare = "ora_cmp";
// ora_num(number): the number as SQLite compares, sorts and stores it, an integer or a
// double (the nearest to a value of more digits). Embedded only.
inline constexpr const char *StoredNumber = "ora_num";
// ora_round(number [, places]): decimal-correct rounding, half away from zero. Like
// ora_trunc and ora_sum, exact as the arithmetic above.
inline constexpr const char *Round = "ora_round";
// ora_trunc(number [, places]): truncation toward zero.
inline constexpr const char *Trunc = "ora_trunc";
// ora_mod(m, n): m - n * TRUNC(m / n), decimal-exact; MOD(m, 0) is m.
inline constexpr const char *Mod = "ora_mod";
// ora_power(base, exponent): exact for integer exponents; ORA-01428 for a negative base with
// a fractional exponent.
inline constexpr const char *Power = "ora_power";
// ora_ceil(number) / ora_floor(number): to the integer above / below.
inline constexpr const char *Ceil = "ora_ceil";
inline constexpr const char *Floor = "ora_floor";
// ora_greatest(a, b, ...) / ora_least(...): the largest / smallest argument, NULL when any
// is NULL; the arguments share one type (the translator converts them to the first's), and
// text compares byte by byte.
inline constexpr const char *Greatest = "ora_greatest";
inline constexpr const char *Least = "ora_least";
// ora_nvl(a, b): NVL, a unless it is NULL, then b; both arguments evaluated (an error in b is
// raised whatever a is), b already converted to a's type by the translator. NULL only when
// both are.
inline constexpr const char *Nvl = "ora_nvl";
// ora_cast_number(number, precision, scale): CAST to NUMBER(p, s), rounded to scale places;
// ORA-01438 when more than p - s digits remain left of the point.
inline constexpr const char *CastNumber = "ora_cast_number";
// ora_cast_varchar2(text, length, semantics): CAST to VARCHAR2(n BYTE) or VARCHAR2(n CHAR)
// (semantics 'BYTE' or 'CHAR'); ORA-25137 when the text is longer.
inline constexpr const char *CastVarchar2 = "ora_cast_varchar2";
// ora_round_date(date [, unit]) / ora_trunc_date(date [, unit]): ROUND and TRUNC of a date
// to a unit of Oracle's date format model (the day without one): ORA-01899 for an element
// that is no unit, ORA-01821 for a text that is no format model. Units whose week start or
// middle is not known here raise ORA-03001 (DateUnits.h lists them).
inline constexpr const char *RoundDate = "ora_round_date";
inline constexpr const char *TruncDate = "ora_trunc_date";
// ora_date_add(date, days) / ora_date_subtract(date, days): date + n and date - n, n days
// with its fraction as part of a day, the result rounded to the second; ORA-01841 beyond
// year 9999.
inline constexpr const char *DateAdd = "ora_date_add";
inline constexpr const char *DateSubtract = "ora_date_subtract";
// ora_days_between(a, b): a - b of two dates, a number of days with the time as its fraction
// (36 hours is 1.5).
inline constexpr const char *DaysBetween = "ora_days_between";
// ora_add_months(date, n): ADD_MONTHS, n truncated to an integer; the last day of a month
// goes to the last day of the other, a day the other month lacks to its last day.
inline constexpr const char *AddMonths = "ora_add_months";
// ora_last_day(date): the last day of its month, at the same time of day.
inline constexpr const char *LastDay = "ora_last_day";
// ora_months_between(a, b): MONTHS_BETWEEN; whole months when the days of month are equal or
// both are last days, else the difference with the days and time over 31-day months.
inline constexpr const char *MonthsBetween = "ora_months_between";
// ora_next_day(date, weekday): the first later date on that weekday, same time. The weekday
// is an American day name's three-letter abbreviation in any letter case, whatever follows
// it ignored ('Mon', 'MONDAY'); ORA-01846 for another text.
inline constexpr const char *NextDay = "ora_next_day";
// ora_extract(date, field): EXTRACT(YEAR|MONTH|DAY FROM date) as a number; the translator
// checks the field.
inline constexpr const char *Extract = "ora_extract";
// ora_upper(text) / ora_lower(text): case mapping that covers accented Latin letters.
inline constexpr const char *Upper = "ora_upper";
inline constexpr const char *Lower = "ora_lower";
// ora_concat(a, b, ...): || with NULL read as empty text; an empty result is NULL.
// Arguments are text (the translator converts numbers and dates first).
inline constexpr const char *Concat = "ora_concat";
// ora_substr(text, start [, length]): Oracle's SUBSTR (start 0 is 1, negative counts from
// the end); an empty result is NULL.
inline constexpr const char *Substr = "ora_substr";
// ora_length(text): characters, not bytes.
inline constexpr const char *Length = "ora_length";
// ora_instr(text, sub [, start [, occurrence]]): the character position of a match, 0 for
// none; a negative start searches backward from the end; ORA-01428 for occurrence < 1.
inline constexpr const char *Instr = "ora_instr";
// ora_lpad(text, length [, pad]) / ora_rpad(...): cut or padded to length characters (pad
// ' ' by default); NULL for a length below 1.
inline constexpr const char *Lpad = "ora_lpad";
inline constexpr const char *Rpad = "ora_rpad";
// ora_ltrim(text [, set]) / ora_rtrim(...): the set's characters (' ' by default) removed
// from the left / right.
inline constexpr const char *Ltrim = "ora_ltrim";
inline constexpr const char *Rtrim = "ora_rtrim";
// ora_trim(text, character, side): TRIM, side 'LEADING', 'TRAILING' or 'BOTH'; ORA-30001
// when the character is not one character.
inline constexpr const char *Trim = "ora_trim";
// ora_replace(text, search [, replacement]): a NULL search leaves the text; a NULL
// replacement removes. NULL only for a NULL text.
inline constexpr const char *Replace = "ora_replace";
// ora_translate(text, from, to): characters of from become to's, or go when to is shorter.
inline constexpr const char *Translate = "ora_translate";
// ora_initcap(text): the first letter of each word upper case, the others lower case.
inline constexpr const char *Initcap = "ora_initcap";
// ora_sum(number): aggregate, also over a window; the decimal-exact sum of its arguments
// (0.1 + 0.2 = 0.3).
inline constexpr const char *Sum = "ora_sum";
// ora_listagg(text, delimiter, order, key...): aggregate; LISTAGG ... WITHIN GROUP (ORDER BY
// key...): the non-NULL texts in the keys' order, joined by the delimiter (none when NULL);
// NULL when there is none; ORA-01489 past 4000 bytes. order holds two letters a key: A or D,
// then F when its NULLs come first, else L. The server writes STRING_AGG(... ORDER BY ...).
inline constexpr const char *Listagg = "ora_listagg";
// ora_regexp_like(text, pattern [, match_parameter]): REGEXP_LIKE, 1 when the pattern
// matches somewhere in the text, else 0. On the server the printer writes the ~ operator with
// the same options embedded in the pattern (RegexpOptions).
inline constexpr const char *RegexpLike = "ora_regexp_like";
// ora_raise(code, message): raises "ORA-<code>: message"; never called ahead of the branch
// that guards it.
inline constexpr const char *Raise = "ora_raise";
// ora_single_row(value): aggregate; the value of its one row, NULL without rows, ORA-01427
// on a second row. SQLite only: the server refuses a scalar subquery's second row itself.
inline constexpr const char *SingleRow = "ora_single_row";
// ora_sysdate(): the session's clock (local time plus the session's offset, whole seconds).
inline constexpr const char *Sysdate = "ora_sysdate";
// ora_user(): the session's user name, upper case.
inline constexpr const char *User = "ora_user";

} // namespace platform::db::oracle::runtime
