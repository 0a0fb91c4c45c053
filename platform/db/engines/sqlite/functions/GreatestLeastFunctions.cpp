/*
 * Picks the largest or the smallest of a call's arguments and hands that argument back to SQLite
 * unchanged. One template serves both directions: it scans the arguments once, keeps the best so
 * far and lets isLess decide each step. A NULL among the arguments makes the result NULL before
 * anything is compared.
 */
#include "platform/db/engines/sqlite/functions/GreatestLeastFunctions.h"

#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/oracle/RuntimeFunctions.h"

#include <string_view>

namespace platform::db::sqlite {

namespace runtime = oracle::runtime;

namespace {

bool isNumber(sqlite3_value *value)
{
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::string_view bytesOf(sqlite3_value *value)
{
    // The text is fetched before its length, since sqlite3_value_text may convert the value and so
    // change its byte count.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

// The translator has given the arguments one type: numbers compare by value (exactly, as
// stored), texts and canonical dates byte by byte, Oracle's binary comparison.
bool isLess(sqlite3_value *a, sqlite3_value *b)
{
    if (!isNumber(a) || !isNumber(b))
        return bytesOf(a) < bytesOf(b);
    // Two integers compare as 64-bit values because a double cannot tell 9007199254740993 from
    // 9007199254740992.
    if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER)
        return sqlite3_value_int64(a) < sqlite3_value_int64(b);
    return sqlite3_value_double(a) < sqlite3_value_double(b);
}

template<bool Greatest>
void extremeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &) {
        sqlite3_value *best = argv[0];
        // The comparison is strict, so among equal arguments the first one stays.
        for (int i = 1; i < argc; ++i)
            if (Greatest ? isLess(best, argv[i]) : isLess(argv[i], best))
                best = argv[i];
        sqlite3_result_value(context, best);
    });
}

} // namespace

void registerGreatestLeastFunctions(sqlite3 *db, const SqliteSession &session)
{
    createFunction(db, runtime::Greatest, -1, session, extremeFunction<true>);
    createFunction(db, runtime::Least, -1, session, extremeFunction<false>);
}

} // namespace platform::db::sqlite
