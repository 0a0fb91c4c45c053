/*
 * Connects the decimal functions for remainder, power, rounding to whole numbers and casts to
 * SQLite. Each wrapper reads its arguments with numberOf, calls the function and returns the
 * result through setNumberResult, so the result is a plain integer or double and never a
 * wide-number blob. A NULL argument gives NULL, and exceptions become SQL errors.
 */
#include "platform/db/engines/sqlite/functions/NumberMathSqlFunctions.h"

#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/values/NumberMath.h"

namespace platform::db::sqlite {

using namespace values;

namespace runtime = oracle::runtime;

namespace {

// The function is a template argument, so one wrapper yields a separate SQLite callback for each
// operation.
template<Decimal (*Function)(const Decimal &)>
void unaryFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (anyNull(argc, argv))
            sqlite3_result_null(context);
        else
            setNumberResult(context, Function(numberOf(argv[0], sessionOf(context))));
    });
}

void modFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        setNumberResult(context, mod(numberOf(argv[0], session), numberOf(argv[1], session)));
    });
}

void powerFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // The session supplies its decimal separator to power, besides the rules for reading text
    // arguments.
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        setNumberResult(context,
                        power(numberOf(argv[0], session), numberOf(argv[1], session),
                              session.nls().decimalSeparator));
    });
}

// ora_cast_number(number, precision, scale)
void castNumberFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // A cast to NUMBER(5, 2) arrives as the number, 5 and 2. A NULL precision or scale also makes
    // the result NULL.
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        setNumberResult(context,
                        toPrecision(numberOf(argv[0], session), sqlite3_value_int(argv[1]),
                                    sqlite3_value_int(argv[2])));
    });
}

} // namespace

void registerNumberMathFunctions(sqlite3 *db, const SqliteSession &session)
{
    // The wrappers index argv without checking argc, so these counts must match what each one
    // reads.
    createFunction(db, runtime::Mod, 2, session, modFunction);
    createFunction(db, runtime::Power, 2, session, powerFunction);
    createFunction(db, runtime::Ceil, 1, session, unaryFunction<ceil>);
    createFunction(db, runtime::Floor, 1, session, unaryFunction<floor>);
    createFunction(db, runtime::CastNumber, 3, session, castNumberFunction);
}

} // namespace platform::db::sqlite
