#include "platform/db/engines/sqlite/functions/TextSqlFunctions.h"

#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/values/OracleRegexp.h"
#include "platform/db/values/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::db::sqlite {

using namespace values;

namespace runtime = oracle::runtime;

namespace {

// SUBSTR's positions: Oracle truncates fractional ones.
std::int64_t positionArgument(sqlite3_value *value, const SqliteSession &session)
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
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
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
        const SqliteSession &session = sessionOf(context);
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

void instrFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const std::int64_t start = argc > 2 ? positionArgument(argv[2], session) : 1;
        const std::int64_t occurrence = argc > 3 ? positionArgument(argv[3], session) : 1;
        if (occurrence < 1)
            throw oracle::OracleError(
                1428, "argument '" + textOf(argv[3], session) + "' is out of range");
        sqlite3_result_int64(
            context, instr(textOf(argv[0], session), textOf(argv[1], session), start, occurrence));
    });
}

// Oracle's VARCHAR2 holds 4000 characters; what LPAD and RPAD do past it is not modelled.
constexpr std::int64_t LongestPadding = 4000;

template<PadSide Side> void padFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const std::int64_t length = positionArgument(argv[1], session);
        if (length > LongestPadding)
            throw oracle::OracleError(3001,
                                      std::string("unimplemented feature: ")
                                          + (Side == PadSide::Left ? "LPAD" : "RPAD")
                                          + " beyond 4000 characters");
        if (length < 1) {
            sqlite3_result_null(context);
            return;
        }
        setTextResult(
            context,
            pad(textOf(argv[0], session), length, argc > 2 ? textOf(argv[2], session) : " ", Side));
    });
}

template<TrimSides Sides>
void trimFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        setTextResult(
            context,
            trim(textOf(argv[0], session), argc > 1 ? textOf(argv[1], session) : " ", Sides));
    });
}

// ora_trim(text, character, side): TRIM's one character, from the side named.
void trimCharacterFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const std::string character = textOf(argv[1], session);
        if (characterLength(character) != 1)
            throw oracle::OracleError(30001, "trim set should have only one character");
        const std::string side = textOf(argv[2], session);
        const TrimSides sides = side == "LEADING" ? TrimSides::Leading
            : side == "TRAILING"                  ? TrimSides::Trailing
                                                  : TrimSides::Both;
        setTextResult(context, trim(textOf(argv[0], session), character, sides));
    });
}

// REPLACE(text, NULL) is the text; a NULL replacement removes what is searched for.
void replaceFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        const SqliteSession &session = sessionOf(context);
        const std::string text = textOf(argv[0], session);
        if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
            setTextResult(context, text);
            return;
        }
        const bool withReplacement = argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL;
        setTextResult(context,
                      replace(text, textOf(argv[1], session),
                              withReplacement ? textOf(argv[2], session) : ""));
    });
}

void translateFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        setTextResult(context,
                      translate(textOf(argv[0], session), textOf(argv[1], session),
                                textOf(argv[2], session)));
    });
}

// ora_cast_varchar2(text, length, semantics): the length counts bytes, or characters for
// 'CHAR'.
void castVarchar2Function(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    withNonNullArguments(context, argc, argv, [&](const SqliteSession &session) {
        const std::string text = textOf(argv[0], session);
        const bool characters = textOf(argv[2], session) == "CHAR";
        const std::int64_t length
            = characters ? characterLength(text) : static_cast<std::int64_t>(text.size());
        if (length > sqlite3_value_int64(argv[1]))
            throw oracle::OracleError(25137, "Data value out of range");
        setTextResult(context, text);
    });
}

void userFunction(sqlite3_context *context, int, sqlite3_value **)
{
    guarded(context, [&] { setTextResult(context, sessionOf(context).user()); });
}

} // namespace

void registerTextFunctions(sqlite3 *db, const SqliteSession &session)
{
    createFunction(db, runtime::Upper, 1, session, caseFunction<upper>);
    createFunction(db, runtime::Lower, 1, session, caseFunction<lower>);
    createFunction(db, runtime::Concat, -1, session, concatFunction);
    createFunction(db, runtime::Substr, 2, session, substrFunction);
    createFunction(db, runtime::Substr, 3, session, substrFunction);
    createFunction(db, runtime::Length, 1, session, lengthFunction);
    createFunction(db, runtime::Initcap, 1, session, caseFunction<initcap>);
    for (int argc : { 2, 3, 4 })
        createFunction(db, runtime::Instr, argc, session, instrFunction);
    for (int argc : { 2, 3 }) {
        createFunction(db, runtime::Lpad, argc, session, padFunction<PadSide::Left>);
        createFunction(db, runtime::Rpad, argc, session, padFunction<PadSide::Right>);
        createFunction(db, runtime::Replace, argc, session, replaceFunction);
    }
    for (int argc : { 1, 2 }) {
        createFunction(db, runtime::Ltrim, argc, session, trimFunction<TrimSides::Leading>);
        createFunction(db, runtime::Rtrim, argc, session, trimFunction<TrimSides::Trailing>);
    }
    createFunction(db, runtime::Trim, 3, session, trimCharacterFunction);
    createFunction(db, runtime::Translate, 3, session, translateFunction);
    createFunction(db, runtime::CastVarchar2, 3, session, castVarchar2Function);
    createFunction(db, runtime::User, 0, session, userFunction);
    createFunction(db, runtime::RegexpLike, 2, session, regexpLikeFunction);
    createFunction(db, runtime::RegexpLike, 3, session, regexpLikeFunction);
}

} // namespace platform::db::sqlite
