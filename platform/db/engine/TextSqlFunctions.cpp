#include "platform/db/engine/TextSqlFunctions.h"

#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/OracleRegexp.h"
#include "platform/db/engine/SqlFunction.h"
#include "platform/db/engine/SqlValues.h"
#include "platform/db/engine/TextFunctions.h"
#include "platform/db/oracle/RuntimeFunctions.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::db::engine {

namespace runtime = oracle::runtime;

namespace {

// SUBSTR's positions: Oracle truncates fractional ones.
std::int64_t positionArgument(sqlite3_value *value, const EmbeddedSession &session)
{
    constexpr double limit = 1e15;
    return static_cast<std::int64_t>(
        std::clamp(std::trunc(numberOf(value, session).toDouble()), -limit, limit));
}

template<std::string (*Map)(std::string_view)>
void caseFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (anyNull(argc, argv))
            sqlite3_result_null(context);
        else
            setTextResult(context, Map(textOf(argv[0], sessionOf(context))));
    });
}

void concatFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        std::string text;
        for (int i = 0; i < argc; ++i)
            if (sqlite3_value_type(argv[i]) != SQLITE_NULL)
                text += textOf(argv[i], sessionOf(context));
        setTextResult(context, text);
    });
}

void substrFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (anyNull(argc, argv)) {
            sqlite3_result_null(context);
            return;
        }
        const EmbeddedSession &session = sessionOf(context);
        std::optional<std::int64_t> length;
        if (argc == 3)
            length = positionArgument(argv[2], session);
        setTextResult(context,
                      substr(textOf(argv[0], session), positionArgument(argv[1], session), length));
    });
}

void lengthFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        const std::string text
            = anyNull(argc, argv) ? std::string() : textOf(argv[0], sessionOf(context));
        if (text.empty())
            sqlite3_result_null(context); // LENGTH('') is LENGTH(NULL)
        else
            sqlite3_result_int64(context, characterLength(text));
    });
}

// The compiled pattern stays with the statement while the pattern argument is constant.
void regexpLikeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL
            || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        const EmbeddedSession &session = sessionOf(context);
        const auto *regexp = static_cast<const OracleRegexp *>(sqlite3_get_auxdata(context, 1));
        std::unique_ptr<OracleRegexp> compiled;
        if (!regexp) {
            const bool withParameter = argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL;
            compiled = std::make_unique<OracleRegexp>(
                textOf(argv[1], session), withParameter ? textOf(argv[2], session) : std::string());
            regexp = compiled.get();
        }
        const bool found = regexp->foundIn(textOf(argv[0], session));
        if (compiled)
            sqlite3_set_auxdata(context, 1, compiled.release(),
                                [](void *p) { delete static_cast<OracleRegexp *>(p); });
        sqlite3_result_int(context, found ? 1 : 0);
    });
}

void userFunction(sqlite3_context *context, int, sqlite3_value **)
{
    guarded(context, [&] { setTextResult(context, sessionOf(context).user()); });
}

} // namespace

void registerTextFunctions(sqlite3 *db, const EmbeddedSession &session)
{
    createFunction(db, runtime::Upper, 1, session, caseFunction<upper>);
    createFunction(db, runtime::Lower, 1, session, caseFunction<lower>);
    createFunction(db, runtime::Concat, -1, session, concatFunction);
    createFunction(db, runtime::Substr, 2, session, substrFunction);
    createFunction(db, runtime::Substr, 3, session, substrFunction);
    createFunction(db, runtime::Length, 1, session, lengthFunction);
    createFunction(db, runtime::User, 0, session, userFunction);
    createFunction(db, runtime::RegexpLike, 2, session, regexpLikeFunction);
    createFunction(db, runtime::RegexpLike, 3, session, regexpLikeFunction);
}

} // namespace platform::db::engine
