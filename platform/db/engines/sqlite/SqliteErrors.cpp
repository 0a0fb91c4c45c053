/*
 * Turns SQLite failures into the errors Oracle would raise. checkSqlite lets the success codes
 * through and hands the rest to oracleErrorFor, where the first match wins. It tries an ORA code
 * already in the message, then the extended constraint codes, then the primary code, and last the
 * message's wording. What matches nothing becomes ORA-03001 with SQLite's message kept in it.
 */
#include "platform/db/engines/sqlite/SqliteErrors.h"

#include <sqlite3.h>

#include <string_view>

namespace platform::db::sqlite {

using oracle::OracleError;

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// "TALMO.X.COL, TALMO.X.COL2" (constraint messages name "table.column" of the first column).
std::string firstColumn(const std::string &message)
{
    // "UNIQUE constraint failed: TALMO.X.COL, TALMO.X.COL2" loses its text up to the colon and
    // space, then everything from the comma, leaving "TALMO.X.COL". With a single column there is
    // no comma and the whole rest stays.
    const std::size_t colon = message.find(": ");
    std::string column = colon == std::string::npos ? message : message.substr(colon + 2);
    return column.substr(0, column.find(','));
}

} // namespace

int checkSqlite(sqlite3 *db, int resultCode)
{
    if (resultCode == SQLITE_OK || resultCode == SQLITE_ROW || resultCode == SQLITE_DONE)
        return resultCode;
    // The connection reports on its most recent call, so the check has to come before any other
    // call on it. Without a connection, only the result code and its generic text are known.
    const int extended = db ? sqlite3_extended_errcode(db) : resultCode;
    // Copied into a string because SQLite may overwrite its own buffer on the next call.
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
    // A new limit of -1 changes nothing and returns the one in force.
    throw oracleErrorFor(extended, message,
                         db ? sqlite3_limit(db, SQLITE_LIMIT_COMPOUND_SELECT, -1)
                            : DefaultCompoundSelectLimit);
}

OracleError oracleErrorFor(int extendedCode, const std::string &message, int compoundSelectLimit)
{
    // Comes first because an error raised by the engine's own functions reaches SQLite under a
    // general code, and only its text tells which it was. "ORA-01722: invalid number" loses its 10
    // characters of code and colon, then the space, leaving "invalid number".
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
        // Names the table, not a constraint: "TALMO.X.COL" gives "TALMO.X".
        return OracleError(
            1, "unique constraint (" + column.substr(0, column.rfind('.')) + ") violated");
    }
    case SQLITE_CONSTRAINT_NOTNULL: {
        // Each dot closes one quoted name and opens the next, so TALMO.X.COL becomes
        // "TALMO"."X"."COL".
        std::string quoted = "\"";
        for (char c : firstColumn(message))
            quoted += c == '.' ? std::string("\".\"") : std::string(1, c);
        return OracleError(1400, "cannot insert NULL into (" + quoted + "\")");
    }
    default:
        break;
    }
    // Constraint kinds must be told apart before the mask below, since they all share one primary
    // code in the low byte.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_CHECK:
        return OracleError(2290, "check constraint violated");
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return OracleError(2291, "integrity constraint violated - parent key not found");
    default:
        break;
    }
    // The low byte is the primary code, so the variants of a failure are treated alike:
    // SQLITE_BUSY_SNAPSHOT, 517, masks to 5, SQLITE_BUSY.
    switch (extendedCode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OracleError(54,
                           "resource busy and acquire with NOWAIT specified or timeout "
                           "expired");
    case SQLITE_INTERRUPT:
        return OracleError(1013, "user requested cancel of current operation");
    case SQLITE_NOMEM:
        return OracleError(4030, "out of process memory");
    case SQLITE_READONLY:
        return OracleError(16000, "database open for read-only access");
    case SQLITE_IOERR:
        return OracleError(1115, "IO error reading block from file (" + message + ")");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return OracleError(1578, "ORACLE data block corrupted (" + message + ")");
    case SQLITE_CANTOPEN:
        return OracleError(1157, "cannot identify/lock data file (" + message + ")");
    case SQLITE_FULL:
        return OracleError(1653, "unable to extend table (" + message + ")");
    case SQLITE_TOOBIG:
        return OracleError(1489, "result of string concatenation is too long");
    case SQLITE_MISMATCH:
        return OracleError(932, "inconsistent datatypes");
    case SQLITE_RANGE:
        return OracleError(1006, "bind variable does not exist");
    default:
        break;
    }
    // SQLite reports these under its general error code, so its English wording is all that
    // distinguishes them. If that wording changed, they would fall through to the ORA-03001 at the
    // end.
    if (startsWith(message, "no such table: "))
        return OracleError(942, "table or view does not exist");
    // Both prefixes end with a space, so what follows is the bare name: "no such column: FOO"
    // reports "FOO" in quotes.
    for (std::string_view prefix : { "no such column: ", "no such function: " })
        if (startsWith(message, prefix))
            return OracleError(904,
                               "\"" + message.substr(prefix.size()) + "\": invalid identifier");
    if (startsWith(message, "ambiguous column name: "))
        return OracleError(918, "column ambiguously defined");
    if (startsWith(message, "sub-select returns "))
        return OracleError(913, "too many values");
    if (startsWith(message, "misuse of aggregate"))
        return OracleError(934, "group function is not allowed here");
    if (startsWith(message, "wrong number of arguments to function")
        || startsWith(message, "too many arguments on function"))
        return OracleError(909, "invalid number of arguments");
    if (message == "integer overflow")
        return OracleError(1426, "numeric overflow");
    // The engine's own limits: the statement is valid Oracle, this engine cannot run it.
    if (message == "too many terms in compound SELECT")
        return OracleError(3001,
                           "unimplemented feature: more than " + std::to_string(compoundSelectLimit)
                               + " queries joined by UNION, UNION ALL, MINUS or INTERSECT");
    // Matched by prefix because SQLite appends the maximum depth to this message.
    if (startsWith(message, "Expression tree is too large"))
        return OracleError(
            3001, "unimplemented feature: expressions nested this deeply (" + message + ")");
    if (message == "parser stack overflow")
        return OracleError(3001, "unimplemented feature: subqueries nested this deeply");
    return OracleError(3001,
                       "unimplemented feature: a statement the embedded engine cannot run ("
                           + message + ")");
}

} // namespace platform::db::sqlite
