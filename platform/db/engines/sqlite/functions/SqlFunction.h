#pragma once

#include <sqlite3.h>

#include <exception>
#include <new>

namespace platform::db::sqlite {

class SqliteSession;

// Shared plumbing of the engine's SQLite functions, whose user data is their Session.

using SqlFunctionPointer = void (*)(sqlite3_context *, int, sqlite3_value **);

inline const SqliteSession &sessionOf(sqlite3_context *context)
{
    return *static_cast<const SqliteSession *>(sqlite3_user_data(context));
}

inline bool anyNull(int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// Runs a function's body; an exception must not cross SQLite, so it becomes the statement's
// error, whose message ("ORA-01722: invalid number") the engine turns back into an OracleError.
template<typename Body> void guarded(sqlite3_context *context, Body &&body) noexcept
{
    try {
        body();
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception &e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

// The body of a function that is NULL when any argument is, as most of Oracle's are: it runs,
// guarded, with the session, only for arguments that are all non-NULL.
template<typename Body>
void withNonNullArguments(sqlite3_context *context, int argc, sqlite3_value **argv,
                          Body &&body) noexcept
{
    guarded(context, [&] {
        if (anyNull(argc, argv))
            sqlite3_result_null(context);
        else
            body(sessionOf(context));
    });
}

// Registers a scalar function for the session's connection; argumentCount -1 takes any.
// Deterministic functions give the same result for the same arguments within a statement.
void createFunction(sqlite3 *db, const char *name, int argumentCount, const SqliteSession &session,
                    SqlFunctionPointer function, bool deterministic = true);

} // namespace platform::db::sqlite
