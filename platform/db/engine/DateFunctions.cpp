#include "platform/db/engine/DateFunctions.h"

#include "platform/db/engine/Calendar.h"
#include "platform/db/engine/Conversions.h"
#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/SqlFunction.h"
#include "platform/db/engine/SqlValues.h"
#include "platform/db/oracle/RuntimeFunctions.h"

namespace platform::db::engine {

namespace runtime = oracle::runtime;

namespace {

void toDateFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (anyNull(argc, argv)) {
            sqlite3_result_null(context);
            return;
        }
        const EmbeddedSession &session = sessionOf(context);
        const std::string text = textOf(argv[0], session);
        setTextResult(context,
                      argc == 1 ? toDate(text, session.nls(), today(session))
                                : toDate(text, textOf(argv[1], session), today(session)));
    });
}

void dateToCharFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (anyNull(argc, argv)) {
            sqlite3_result_null(context);
            return;
        }
        const EmbeddedSession &session = sessionOf(context);
        const CivilDateTime date = civilDateOf(argv[0], session);
        setTextResult(context,
                      argc == 1 ? dateToChar(date, session.nls())
                                : dateToChar(date, textOf(argv[1], session)));
    });
}

// TRUNC(date) is its day; ROUND(date) the nearest day, noon rounding up.
template<bool Round> void dayFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        if (anyNull(argc, argv)) {
            sqlite3_result_null(context);
            return;
        }
        CivilDateTime date = civilDateOf(argv[0], sessionOf(context));
        if (Round && date.hour >= 12)
            date = addDays(date, 1);
        date.hour = date.minute = date.second = 0;
        setTextResult(context, toCanonical(date));
    });
}

void sysdateFunction(sqlite3_context *context, int, sqlite3_value **)
{
    guarded(context, [&] { setTextResult(context, sessionOf(context).sysdate()); });
}

} // namespace

void registerDateFunctions(sqlite3 *db, const EmbeddedSession &session)
{
    for (int argc : { 1, 2 }) {
        createFunction(db, runtime::ToDate, argc, session, toDateFunction);
        createFunction(db, runtime::DateToChar, argc, session, dateToCharFunction);
    }
    createFunction(db, runtime::RoundDate, 1, session, dayFunction<true>);
    createFunction(db, runtime::TruncDate, 1, session, dayFunction<false>);
    createFunction(db, runtime::Sysdate, 0, session, sysdateFunction, false);
}

} // namespace platform::db::engine
