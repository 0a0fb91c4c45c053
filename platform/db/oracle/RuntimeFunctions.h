#pragma once

// The functions through which translated statements get Oracle's semantics. The translator
// writes calls to them. The embedded engine registers them on every SQLite connection: there
// dates are stored and passed as canonical text "YYYY-MM-DD HH:MM:SS" and numbers as SQLite
// integers or reals. On the server the printer writes each one as PostgreSQL's own SQL or as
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
// number format model (9 0 . , D G FM S MI), a blank for the sign, '#' on overflow.
inline constexpr const char *NumberToChar = "ora_number_to_char";
// ora_date_to_char(date [, mask]): TO_CHAR of a date (NLS date format without a mask).
inline constexpr const char *DateToChar = "ora_date_to_char";
// ora_div(a, b): a / b as real division; ORA-01476 when b is 0.
inline constexpr const char *Divide = "ora_div";
// ora_round(number [, places]): decimal-correct rounding, half away from zero.
inline constexpr const char *Round = "ora_round";
// ora_trunc(number [, places]): truncation toward zero.
inline constexpr const char *Trunc = "ora_trunc";
// ora_round_date(date) / ora_trunc_date(date): to the day (time 00:00:00).
inline constexpr const char *RoundDate = "ora_round_date";
inline constexpr const char *TruncDate = "ora_trunc_date";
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
