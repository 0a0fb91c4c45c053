/*
 * Joins the values of a group's rows into one delimited text, sorted by keys that arrive with each
 * row. The step function copies every non-NULL value and its keys into a heap object, whose
 * pointer sits in SQLite's aggregate context; the final function sorts the entries, joins them and
 * deletes the object. SQLite therefore needs no ORDER BY support for the aggregate itself. Errors
 * in either function pass through guarded and become the statement's error.
 */
#include "platform/db/engines/sqlite/functions/ListaggFunction.h"

#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/functions/SqlFunction.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/RuntimeFunctions.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace platform::db::sqlite {

namespace {

// Oracle's VARCHAR2 holds 4000 bytes.
constexpr std::size_t MaxBytes = 4000;

// One ORDER BY key's value: NULL, a number or a text (dates are their canonical text).
using Key = std::variant<std::monostate, double, std::string>;

struct Entry
{
    std::string value;
    // One key per ORDER BY item: key k is argument 3 + k and is ruled by letters 2k and 2k + 1 of
    // the order string.
    std::vector<Key> keys;
};

struct Listagg
{
    std::string delimiter;
    std::string order; // two letters a key: A or D, then F (NULLs first) or L
    std::vector<Entry> entries;
};

Key keyOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::monostate {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // Integers and floats both become doubles, so that keys of the two storage types compare
        // by value.
        return sqlite3_value_double(value);
    default:
        return std::string(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                           static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
}

// <0, 0, >0 as a sorts before, with or after b under the key's direction and NULL placement.
int compareKeys(const Key &a, const Key &b, char direction, char nulls)
{
    const bool aNull = std::holds_alternative<std::monostate>(a);
    const bool bNull = std::holds_alternative<std::monostate>(b);
    if (aNull || bNull) {
        if (aNull == bNull)
            return 0;
        // With F a NULL a gives -1 and goes first; with L it gives 1 and goes last. The return
        // comes before the direction is applied, so D does not move the NULLs.
        return (aNull == (nulls == 'F')) ? -1 : 1;
    }
    int order = 0;
    if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b)) {
        const double x = std::get<double>(a);
        const double y = std::get<double>(b);
        order = x < y ? -1 : (x > y ? 1 : 0);
    } else if (std::holds_alternative<double>(a) != std::holds_alternative<double>(b)) {
        // A number sorts before a text, as in SQLite's own ordering of storage classes.
        order = std::holds_alternative<double>(a) ? -1 : 1;
    } else {
        order = std::get<std::string>(a).compare(std::get<std::string>(b)); // bytes, as BINARY
    }
    return direction == 'D' ? -order : order;
}

Listagg **stateOf(sqlite3_context *context, bool create)
{
    // With size 0 SQLite allocates nothing and returns null if no step ran, which is how the final
    // function recognises a group without rows.
    return static_cast<Listagg **>(
        sqlite3_aggregate_context(context, create ? sizeof(Listagg *) : 0));
}

// ora_listagg(value, delimiter, order, key...): order holds two letters for each key.
void listaggStep(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    guarded(context, [&] {
        Listagg **state = stateOf(context, true);
        if (!state)
            throw std::bad_alloc();
        // SQLite zeroes the context, so a null pointer marks the first row. The object is stored
        // before its texts are read, so the final function can still free it if reading them
        // throws. Delimiter and order come from this row alone, even when its value is NULL.
        if (!*state) {
            *state = new Listagg;
            if (sqlite3_value_type(argv[1]) != SQLITE_NULL)
                (*state)->delimiter = textOf(argv[1], sessionOf(context));
            (*state)->order = textOf(argv[2], sessionOf(context));
        }
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
            return; // NULLs are left out
        Entry entry { textOf(argv[0], sessionOf(context)), {} };
        for (int i = 3; i < argc; ++i)
            entry.keys.push_back(keyOf(argv[i]));
        (*state)->entries.push_back(std::move(entry));
    });
}

void listaggFinal(sqlite3_context *context)
{
    Listagg **state = stateOf(context, false);
    Listagg *listagg = state ? *state : nullptr;
    guarded(context, [&] {
        if (!listagg || listagg->entries.empty()) {
            sqlite3_result_null(context);
            return;
        }
        const std::string &order = listagg->order;
        // The sort is stable: rows with equal keys, or with no keys at all, stay in the order in
        // which SQLite delivered them.
        std::stable_sort(
            listagg->entries.begin(), listagg->entries.end(), [&](const Entry &a, const Entry &b) {
                for (std::size_t k = 0; k < a.keys.size(); ++k) {
                    // For the order "DLAF", key 0 gets D and L, key 1 gets A and F. A string too
                    // short for the keys makes at() throw, which guarded reports.
                    const int c
                        = compareKeys(a.keys[k], b.keys[k], order.at(2 * k), order.at(2 * k + 1));
                    if (c != 0)
                        return c < 0;
                }
                return false;
            });
        std::string result;
        for (const Entry &entry : listagg->entries) {
            if (&entry != &listagg->entries.front())
                result += listagg->delimiter;
            result += entry.value;
            // The limit counts bytes, delimiters included: 4000 pass, 4001 raise the error.
            // Testing inside the loop stops the text from growing further.
            if (result.size() > MaxBytes)
                throw oracle::OracleError(1489, "result of string concatenation is too long");
        }
        setTextResult(context, result);
    });
    // This stands outside the guarded body so that the object is freed after an error as well as
    // after a result.
    delete listagg;
}

} // namespace

void registerListaggFunction(sqlite3 *db, const SqliteSession &session)
{
    // Registered directly because createFunction only handles scalar functions. The count is -1
    // since the number of keys varies, and the session is passed without a destructor, so it must
    // outlive the registration.
    checkSqlite(db,
                sqlite3_create_function_v2(db, oracle::runtime::Listagg, -1, SQLITE_UTF8,
                                           const_cast<SqliteSession *>(&session), nullptr,
                                           listaggStep, listaggFinal, nullptr));
}

} // namespace platform::db::sqlite
