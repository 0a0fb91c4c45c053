/*
 * Gives SQLite the date functions that translated Oracle SQL calls, registered on a connection
 * under the names in oracle::runtime. A call converts its SQLite arguments to text, dates or exact
 * numbers, passes them to the date calculations, and returns text or a number. The session given
 * at registration is at hand in the calls, which take NLS settings and the current time from it.
 * Functions of the same shape share a template and differ only in its arguments.
 */
#include "platform/db/engines/sqlite/functions/DateFunctions.h"

#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/values/Conversions.h"
#include "platform/db/values/DateCalculations.h"
#include "platform/db/values/DateUnits.h"

namespace platform::db::sqlite {

using namespace values;

namespace runtime = oracle::runtime;

namespace {

void toDateFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const std::string text = textOf(argv[0], session);
        // Oracle completes a date whose format leaves out the year or month from the current date,
        // so today goes along in both forms. A single argument is read by the session's NLS
        // settings, a second one is the format.
        setTextResult(context,
                      argc == 1 ? toDate(text, session.nls(), today(session))
                                : toDate(text, textOf(argv[1], session), today(session)));
    });
}

void dateToCharFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        // The argument is parsed into its civil fields first, so the output format has no bearing
        // on how the date is read.
        const CivilDateTime date = civilDateOf(argv[0], session);
        setTextResult(context,
                      argc == 1 ? dateToChar(date, session.nls())
                                : dateToChar(date, textOf(argv[1], session)));
    });
}

// TRUNC(date [, unit]) and ROUND(date [, unit]); the day without a unit.
template<bool Round> void unitFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const CivilDateTime date = civilDateOf(argv[0], session);
        const std::string unit = argc == 2 ? textOf(argv[1], session) : "DD";
        // Oracle's rule for the default unit: at 13:00 on 15 March, TRUNC gives 15 March at
        // midnight and ROUND gives 16 March, since noon has passed.
        setTextResult(context,
                      toCanonical(Round ? roundDate(date, unit) : truncateDate(date, unit)));
    });
}

// A number of days or months with a date: date + n, date - n, ADD_MONTHS.
template<CivilDateTime (*Move)(const CivilDateTime &, const Decimal &), bool Backwards>
void moveFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        // The count stays a Decimal and may have a fraction: 0.5 days is twelve hours.
        const Decimal count = numberOf(argv[1], session);
        // Subtraction is addition of the negated count: date - 1.5 calls addFractionalDays with
        // -1.5. ADD_MONTHS needs no such turn, because its count already carries its sign.
        setTextResult(
            context,
            toCanonical(Move(civilDateOf(argv[0], session), Backwards ? count.negated() : count)));
    });
}

// Two dates to a number: date - date, MONTHS_BETWEEN, exact as NUMBER arithmetic.
template<Decimal (*Measure)(const CivilDateTime &, const CivilDateTime &)>
void measureFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        // The arguments keep their SQL order, which decides the sign: noon on 3 March minus
        // midnight on 1 March is 2.5, and the reverse is -2.5.
        setExactNumberResult(context,
                             Measure(civilDateOf(argv[0], session), civilDateOf(argv[1], session)));
    });
}

void lastDayFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        // The result is canonical text, the form sysdate() also returns, so date calls can be
        // nested.
        setTextResult(context, toCanonical(lastDay(civilDateOf(argv[0], session))));
    });
}

void nextDayFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        setTextResult(
            context, toCanonical(nextDay(civilDateOf(argv[0], session), textOf(argv[1], session))));
    });
}

// EXTRACT(YEAR|MONTH|DAY FROM date); the translator has checked the field.
void extractFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const CivilDateTime date = civilDateOf(argv[0], session);
        const std::string field = textOf(argv[1], session);
        // Whatever is neither YEAR nor MONTH gives the day, so this relies on the translator's
        // check and on upper case names. For 15 March 2024, MONTH gives 3 and DAY gives 15.
        sqlite3_result_int(context,
                           field == "YEAR"        ? date.year
                               : field == "MONTH" ? date.month
                                                  : date.day);
    });
}

void sysdateFunction(sqlite3_context *context, int, sqlite3_value **)
{
    // With no arguments to test for NULL, guarded is enough here. The time comes through the
    // session, so its clock offset applies.
    guarded(context, [&] { setTextResult(context, sessionOf(context).sysdate()); });
}

} // namespace

void registerDateFunctions(sqlite3 *db, const SqliteSession &session)
{
    // SQLite picks a function by name and argument count, so each accepted count is registered
    // separately. The callbacks can therefore take argc as 1 or 2 without checking it.
    for (int argc : { 1, 2 }) {
        createFunction(db, runtime::ToDate, argc, session, toDateFunction);
        createFunction(db, runtime::DateToChar, argc, session, dateToCharFunction);
    }
    for (int argc : { 1, 2 }) {
        createFunction(db, runtime::RoundDate, argc, session, unitFunction<true>);
        createFunction(db, runtime::TruncDate, argc, session, unitFunction<false>);
    }
    // The template arguments choose the calculation and the direction: adding and subtracting days
    // share addFractionalDays and differ only in the flag.
    createFunction(db, runtime::DateAdd, 2, session, moveFunction<addFractionalDays, false>);
    createFunction(db, runtime::DateSubtract, 2, session, moveFunction<addFractionalDays, true>);
    createFunction(db, runtime::AddMonths, 2, session, moveFunction<addMonths, false>);
    createFunction(db, runtime::DaysBetween, 2, session, measureFunction<daysBetween>);
    createFunction(db, runtime::MonthsBetween, 2, session, measureFunction<monthsBetween>);
    createFunction(db, runtime::LastDay, 1, session, lastDayFunction);
    createFunction(db, runtime::NextDay, 2, session, nextDayFunction);
    createFunction(db, runtime::Extract, 2, session, extractFunction);
    // The only registration with a trailing false: this function takes no arguments, and its
    // result changes with the clock from one call to the next.
    createFunction(db, runtime::Sysdate, 0, session, sysdateFunction, false);
}

} // namespace platform::db::sqlite
