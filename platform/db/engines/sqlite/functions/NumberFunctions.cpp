/*
 * Gives SQLite decimal NUMBER conversions, arithmetic, comparison, rounding and a sum that also
 * works over windows. Arguments mostly enter through numberOf as Decimal values and leave through
 * one of two setters. setExactNumberResult keeps digits that a double would lose by passing a
 * marked blob to the next function, while setNumberResult yields a plain integer or double. The
 * sum keeps its running state in SQLite's aggregate context between calls. Exceptions become SQL
 * errors through guarded.
 */
#include "platform/db/engines/sqlite/functions/NumberFunctions.h"

#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/values/Conversions.h"
#include "platform/db/values/DecimalArithmetic.h"
#include "platform/db/values/DecimalSum.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <type_traits>

namespace platform::db::sqlite {

using namespace values;

namespace runtime = oracle::runtime;

namespace {

std::string textArgument(sqlite3_value *value)
{
    // The text is fetched first because that call may convert the value, and the byte count must
    // be that of the converted text.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

bool isNumber(sqlite3_value *value)
{
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// Decimal places of ROUND and TRUNC: Oracle truncates a fractional count.
int placesArgument(int argc, sqlite3_value **argv, const SqliteSession &session)
{
    if (argc < 2)
        return 0;
    // Truncation goes towards zero: 2.7 gives 2 and -1.5 gives -1.
    const double places = std::trunc(numberOf(argv[1], session).toDouble());
    // Clamping comes before the cast, because converting a double outside int's range is
    // undefined. A count of 1000 becomes 400.
    return static_cast<int>(std::clamp(places, -400.0, 400.0));
}

void toNumberFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        // A NULL format makes the result NULL too, just like a NULL value.
        if (anyNull(argc, argv)) {
            sqlite3_result_null(context);
        } else if (isNumber(argv[0])) {
            // A value already stored as a number is returned as it is, and a format argument is
            // not consulted.
            sqlite3_result_value(context, argv[0]);
        } else {
            const SqliteSession &session = sessionOf(context);
            const std::string text = textArgument(argv[0]);
            setNumberResult(context,
                            argc == 1 ? toNumber(text, session.nls())
                                      : toNumber(text, textArgument(argv[1]), session.nls()));
        }
    });
}

void numberToCharFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // The first argument may also be a text or a wide-number blob, since numberOf reads both
    // before the formatting.
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const Decimal number = numberOf(argv[0], session);
        setTextResult(context,
                      argc == 1 ? numberToChar(number, session.nls())
                                : numberToChar(number, textArgument(argv[1]), session.nls()));
    });
}

// a + b, a - b, a * b, a / b in NUMBER arithmetic.
template<Decimal (*Operation)(const Decimal &, const Decimal &)>
void arithmeticFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // The operation is a template argument, so each instance is a plain function that SQLite can
    // call by pointer. A result too wide for a double leaves as a blob that numberOf reads back,
    // so nested calls such as (a / b) * c keep their digits.
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        setExactNumberResult(context,
                             Operation(numberOf(argv[0], session), numberOf(argv[1], session)));
    });
}

void exactNumberFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    // The separator is always '.', whatever the session's decimal separator is, so the text means
    // the same in every session.
    guarded(context, [&] { setExactNumberResult(context, toNumber(textArgument(argv[0]), '.')); });
}

void compareFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // Both sides are read as Decimal, so a wide-number blob compares by its value and not by its
    // bytes.
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        sqlite3_result_int(context,
                           compare(numberOf(argv[0], session), numberOf(argv[1], session)));
    });
}

// A number as SQLite's own comparisons, sorts and tables take it: an integer or a double.
void toStoredNumberFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    guarded(context, [&] {
        // NULLs, integers, doubles and texts pass through untouched. Only a blob is decoded, and
        // one without the wide-number marker raises ORA-00932 in numberOf.
        if (sqlite3_value_type(argv[0]) != SQLITE_BLOB)
            sqlite3_result_value(context, argv[0]);
        else
            setNumberResult(context, numberOf(argv[0], sessionOf(context)));
    });
}

void roundFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        // Rounding to the requested places happens first and the reduction to Oracle's precision
        // second; the exact setter then keeps digits beyond a double's.
        setExactNumberResult(
            context,
            toOraclePrecision(
                numberOf(argv[0], session).rounded(placesArgument(argc, argv, session))));
    });
}

void truncFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        // Same path as roundFunction, but with the surplus digits cut off instead of rounded.
        setExactNumberResult(
            context,
            toOraclePrecision(
                numberOf(argv[0], session).truncated(placesArgument(argc, argv, session))));
    });
}

// The aggregate's state lives in SQLite's aggregate context, which SQLite zeroes when it
// allocates it and frees on its own; DecimalSum needs no destructor. SQLite aligns that
// memory for 8 bytes only, and DecimalSum needs 16: it is placed at the first aligned
// address inside, the same on every call since the context does not move.
struct SumContext
{
    // Tells a constructed sum from memory that SQLite has merely zeroed.
    bool started;
    // The extra bytes leave room for the shift to an aligned address. If the context lies at 8
    // modulo 16, storage starts at 9 and 7 bytes are skipped; if it lies at 0, storage starts at 1
    // and 15 are skipped.
    unsigned char storage[sizeof(DecimalSum) + alignof(DecimalSum)];
};
static_assert(std::is_trivially_destructible_v<DecimalSum>);

DecimalSum *sumState(sqlite3_context *context, bool create)
{
    auto *state = static_cast<SumContext *>(
        sqlite3_aggregate_context(context, create ? sizeof(SumContext) : 0));
    // Without create, null means that no sum was ever started, and callers treat that as an empty
    // sum.
    if (!state || (!state->started && !create))
        return nullptr;
    void *place = state->storage;
    std::size_t space = sizeof state->storage;
    // std::align moves place forward to the aligned address. Its result needs no test because
    // storage is sized for the largest possible shift.
    std::align(alignof(DecimalSum), sizeof(DecimalSum), place, space);
    if (!state->started) {
        new (place) DecimalSum;
        state->started = true;
    }
    // The pointer was computed from raw bytes, so std::launder is needed to reach the object built
    // there by an earlier call.
    return std::launder(static_cast<DecimalSum *>(place));
}

void sumStep(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        DecimalSum *sum = sumState(context, true);
        if (!sum)
            throw std::bad_alloc();
        // The state is created even for a NULL, but nothing is added, so a group of NULLs still
        // counts as empty in sumValue.
        if (argc == 1 && sqlite3_value_type(argv[0]) != SQLITE_NULL)
            sum->add(numberOf(argv[0], sessionOf(context)));
    });
}

void sumInverse(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        DecimalSum *sum = sumState(context, false);
        // Takes back a value whose row leaves the window frame. The NULL test must match the one
        // in sumStep, or a value would be removed that was never added.
        if (sum && argc == 1 && sqlite3_value_type(argv[0]) != SQLITE_NULL)
            sum->remove(numberOf(argv[0], sessionOf(context)));
    });
}

// The sum so far: the aggregate's result, and the window's at each row.
void sumValue(sqlite3_context *context)
{
    guarded(context, [&] {
        // Reads the state without changing or freeing it, which lets the same function serve for
        // both the final and the running value.
        const DecimalSum *sum = sumState(context, false);
        if (!sum || sum->isEmpty())
            sqlite3_result_null(context); // SUM over no value, or only NULLs, is NULL
        else
            setExactNumberResult(context, sum->result());
    });
}

} // namespace

void registerNumberFunctions(sqlite3 *db, const SqliteSession &session)
{
    // SQLite resolves functions by name and argument count, so each form is registered separately
    // and other counts are refused before the code runs.
    for (int argc : { 1, 2 }) {
        createFunction(db, runtime::ToNumber, argc, session, toNumberFunction);
        createFunction(db, runtime::NumberToChar, argc, session, numberToCharFunction);
        createFunction(db, runtime::Round, argc, session, roundFunction);
        createFunction(db, runtime::Trunc, argc, session, truncFunction);
    }
    createFunction(db, runtime::Add, 2, session, arithmeticFunction<add>);
    createFunction(db, runtime::Subtract, 2, session, arithmeticFunction<subtract>);
    createFunction(db, runtime::Multiply, 2, session, arithmeticFunction<multiply>);
    createFunction(db, runtime::Divide, 2, session, arithmeticFunction<divide>);
    createFunction(db, runtime::ExactNumber, 1, session, exactNumberFunction);
    createFunction(db, runtime::Compare, 2, session, compareFunction);
    createFunction(db, runtime::StoredNumber, 1, session, toStoredNumberFunction);
    // The callbacks are step, final, value and inverse, in that order; sumValue fills both middle
    // places. The session is passed without a destructor and must outlive the registration.
    checkSqlite(db,
                sqlite3_create_window_function(db, runtime::Sum, 1, SQLITE_UTF8,
                                               const_cast<SqliteSession *>(&session), sumStep,
                                               sumValue, sumValue, sumInverse, nullptr));
}

} // namespace platform::db::sqlite
