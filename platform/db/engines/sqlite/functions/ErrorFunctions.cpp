#include "platform/db/engines/sqlite/functions/ErrorFunctions.h"

#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/RuntimeFunctions.h"

namespace platform::db::sqlite {

namespace {

void raiseFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    guarded(context, [&] {
        const auto *message = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
        throw oracle::OracleError(sqlite3_value_int(argv[0]), message ? message : "");
    });
}

// Lives in SQLite's aggregate context, which SQLite zeroes; xFinal runs whenever a step did,
// even when a step failed, so it is where the kept value is freed.
struct SingleRow
{
    sqlite3_value *value;
    bool seen;
};

void singleRowStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    guarded(context, [&] {
        auto *row = static_cast<SingleRow *>(sqlite3_aggregate_context(context, sizeof(SingleRow)));
        if (!row)
            throw std::bad_alloc();
        if (row->seen)
            throw oracle::OracleError(1427, "single-row subquery returns more than one row");
        row->seen = true;
        row->value = sqlite3_value_dup(argv[0]);
        if (!row->value)
            throw std::bad_alloc();
    });
}

void singleRowFinal(sqlite3_context *context)
{
    auto *row = static_cast<SingleRow *>(sqlite3_aggregate_context(context, 0));
    if (!row || !row->value) {
        sqlite3_result_null(context); // no row: NULL
        return;
    }
    sqlite3_result_value(context, row->value);
    sqlite3_value_free(row->value);
    row->value = nullptr;
}

} // namespace

void registerErrorFunctions(sqlite3 *db)
{
    // Not deterministic: SQLite must never evaluate it ahead of the branch that guards it.
    checkSqlite(db,
                sqlite3_create_function_v2(db, oracle::runtime::Raise, 2, SQLITE_UTF8, nullptr,
                                           raiseFunction, nullptr, nullptr, nullptr));
    checkSqlite(db,
                sqlite3_create_function_v2(db, oracle::runtime::SingleRow, 1, SQLITE_UTF8, nullptr,
                                           nullptr, singleRowStep, singleRowFinal, nullptr));
}

} // namespace platform::db::sqlite
