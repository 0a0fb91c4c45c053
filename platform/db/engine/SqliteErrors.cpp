#include "platform/db/engine/SqliteErrors.h"

#include <sqlite3.h>

#include <string_view>

namespace platform::db::engine {

using oracle::OracleError;

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// "TALMO.X.COL, TALMO.X.COL2" (constraint messages name "table.column" of the first column).
std::string firstColumn(const std::string &message)
{
    const std::size_t colon = message.find(": ");
    std::string column = colon == std::string::npos ? message : message.substr(colon + 2);
    return column.substr(0, column.find(','));
}

} // namespace

int checkSqlite(sqlite3 *db, int resultCode)
{
    if (resultCode == SQLITE_OK || resultCode == SQLITE_ROW || resultCode == SQLITE_DONE)
        return resultCode;
    const int extended = db ? sqlite3_extended_errcode(db) : resultCode;
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
    throw oracleErrorFor(extended, message);
}

OracleError oracleErrorFor(int extendedCode, const std::string &message)
{
    if (const int code = OracleError::codeOf(message)) {
        std::string_view text = std::string_view(message).substr(10);
        if (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        return OracleError(code, std::string(text));
    }
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
        // Tables are named "SCHEMA.TABLE"; the column follows the last dot.
        const std::string column = firstColumn(message);
        return OracleError(
            1, "unique constraint (" + column.substr(0, column.rfind('.')) + ") violated");
    }
    case SQLITE_CONSTRAINT_NOTNULL: {
        std::string quoted = "\"";
        for (char c : firstColumn(message))
            quoted += c == '.' ? std::string("\".\"") : std::string(1, c);
        return OracleError(1400, "cannot insert NULL into (" + quoted + "\")");
    }
    default:
        break;
    }
    switch (extendedCode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OracleError(54,
                           "resource busy and acquire with NOWAIT specified or timeout "
                           "expired");
    case SQLITE_INTERRUPT:
        return OracleError(1013, "user requested cancel of current operation");
    default:
        break;
    }
    if (startsWith(message, "no such table: "))
        return OracleError(942, "table or view does not exist");
    for (std::string_view prefix : { "no such column: ", "no such function: " })
        if (startsWith(message, prefix))
            return OracleError(904,
                               "\"" + message.substr(prefix.size()) + "\": invalid identifier");
    return OracleError(600, "internal error code, arguments: [sqlite], [" + message + "]");
}

} // namespace platform::db::engine
