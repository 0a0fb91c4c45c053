/*
 * Turns failed libpq results and failed logins into OracleError values. fromResult tests in a
 * fixed order: a broken connection, an ORA code in the message itself, the server's time limit,
 * then the SQLSTATE table; what is left becomes ORA-00604 with the server's first line. A failed
 * login leaves no result to take a SQLSTATE from, so fromLogin looks for known phrases in libpq's
 * message and then strips the secrets from the finished line.
 */
#include "platform/db/engines/postgres/PgErrors.h"

#include "platform/db/engines/postgres/PgLocation.h"

#include <libpq-fe.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace platform::db::postgres {

using oracle::OracleError;

namespace {

// A row ties a SQLSTATE, or the beginning of one, to an Oracle error number and its wording.
struct Mapping
{
    std::string_view sqlState; // a full code, or a class of two characters
    int code;
    std::string_view text; // empty: the server's own message follows the code
};

// Full codes first, then classes.
constexpr Mapping Mappings[] = {
    { "23505", 1, "unique constraint violated" },
    { "23502", 1400, "cannot insert NULL" },
    { "22012", 1476, "divisor is equal to zero" },
    { "22P02", 1722, "invalid number" },
    { "22003", 1426, "numeric overflow" },
    { "22007", 1861, "literal does not match format string" },
    { "22008", 1843, "not a valid month" },
    { "22001", 12899, "value too large for column" },
    { "21000", 1427, "single-row subquery returns more than one row" },
    { "42P01", 942, "table or view does not exist" },
    { "42702", 918, "column ambiguously defined" },
    { "42703", 904, "invalid identifier" },
    { "42883", 904, "invalid identifier" },
    { "42501", 1031, "insufficient privileges" },
    { "40P01", 60, "deadlock detected while waiting for resource" },
    { "55P03", 54, "resource busy and acquire with NOWAIT specified or timeout expired" },
    { "57014", 1013, "user requested cancel of current operation" },
    { "28P01", 1017, "invalid username/password; logon denied" },
    { "28000", 1017, "invalid username/password; logon denied" },
    { "3D000", 12514,
      "TNS:listener does not currently know of service requested in connect "
      "descriptor" },
    { "08", 3113, "end-of-file on communication channel" },
    { "54", 3001, "unimplemented feature" }, // a limit of the server, named by its message
    { "57P", 3113, "end-of-file on communication channel" },
};

// The first row whose key begins the state wins, so a full code has to stand before a shorter key
// that would also match. 57014 finds its own row and gives 1013, while 57P01 matches only the key
// 57P and gives 3113. The result is null when no row fits, as for a result without a SQLSTATE.
const Mapping *mappingOf(std::string_view sqlState)
{
    const auto found
        = std::find_if(std::begin(Mappings), std::end(Mappings),
                       [&](const Mapping &m) { return sqlState.starts_with(m.sqlState); });
    return found == std::end(Mappings) ? nullptr : found;
}

std::string field(const PGresult *result, int code)
{
    // libpq returns null for a field the server did not send; callers get an empty string and can
    // test for that.
    const char *value = PQresultErrorField(result, code);
    return value ? value : "";
}

std::string firstLine(std::string text)
{
    // Trailing newlines and spaces go first, then the text is cut at the first newline left: "a",
    // newline, "b", newline gives "a".
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

// An ORA code at the start of the message: "ORA-01722: invalid number".
bool carriesOracleCode(const std::string &message, int &code, std::string &text)
{
    // Code 0 means that the message has no ORA code; text is then left as it was.
    code = OracleError::codeOf(message);
    if (code == 0)
        return false;
    // OracleError takes the number and the wording apart, so the text is what follows the first
    // colon, less one space. Without a colon it is empty.
    const std::size_t colon = message.find(':');
    text = colon == std::string::npos ? std::string() : message.substr(colon + 1);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return true;
}

std::string describe(const pg_conn *connection)
{
    auto *c = const_cast<PGconn *>(connection);
    // A part that is null or empty shows as a question mark, so the line keeps its shape even when
    // libpq knows little about the connection.
    const auto part = [](const char *value) { return std::string(value && *value ? value : "?"); };
    return "host " + part(PQhost(c)) + ", port " + part(PQport(c)) + ", database " + part(PQdb(c))
        + ", user " + part(PQuser(c));
}

} // namespace

OracleError PgErrors::fromResult(const pg_result *result, const pg_conn *connection)
{
    // The connection is tested before the result, because a lost connection may leave a null
    // result or one whose message says something else.
    if (connection && PQstatus(const_cast<PGconn *>(connection)) == CONNECTION_BAD)
        return OracleError(3113, "end-of-file on communication channel");
    if (!result)
        return OracleError(3113, "end-of-file on communication channel");
    const std::string message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    int code = 0;
    std::string text;
    // This comes before the SQLSTATE table so that an error raised with its own ORA number keeps
    // that number, whatever state it travelled under.
    if (carriesOracleCode(message, code, text))
        return OracleError(code, text);
    const std::string sqlState = field(result, PG_DIAG_SQLSTATE);
    // The server's own time limit (statement_timeout) cancels as the user's request would.
    if (sqlState == "57014" && message.find("statement timeout") != std::string::npos)
        return OracleError(56735, "elapsed time limit exceeded - call aborted");
    if (const Mapping *mapping = mappingOf(sqlState)) {
        if (mapping->text.empty())
            return OracleError(mapping->code, firstLine(message));
        std::string detail(mapping->text);
        const std::string table = field(result, PG_DIAG_TABLE_NAME);
        const std::string column = field(result, PG_DIAG_COLUMN_NAME);
        const std::string constraint = field(result, PG_DIAG_CONSTRAINT_NAME);
        // Names replace the general wording only when the server sent them: a constraint EMP_PK
        // gives "unique constraint (EMP_PK) violated", and without a name the table's text stays.
        if (mapping->code == 1 && !constraint.empty())
            detail = "unique constraint (" + constraint + ") violated";
        else if (mapping->code == 1400 && !column.empty())
            detail = "cannot insert NULL into (" + table + "." + column + ")";
        else if (mapping->code == 3001)
            detail += ": " + firstLine(message);
        return OracleError(mapping->code, detail);
    }
    // Anything else is the server's own word, under the code Oracle gives an error raised
    // below the statement.
    return OracleError(604, "error occurred at recursive SQL level 1: " + firstLine(message));
}

OracleError PgErrors::fromLogin(const pg_conn *connection, const std::vector<std::string> &secrets)
{
    const std::string reason
        = firstLine(connection ? PQerrorMessage(const_cast<PGconn *>(connection)) : "");
    const std::string where = describe(connection);
    // The code used when none of the phrases below is found, as when nothing listens at the
    // address.
    int code = 12541;
    std::string text = "TNS:no listener";
    // The first match wins, so the order decides. A message that a role does not exist is a
    // refused login (1017) and never reaches the database test, though both end in "does not
    // exist".
    if (reason.find("password") != std::string::npos
        || reason.find("authentication") != std::string::npos
        || reason.find("role") != std::string::npos) {
        code = 1017;
        text = "invalid username/password; logon denied";
    } else if (reason.find("connection option") != std::string::npos
               || reason.find("invalid URI") != std::string::npos) {
        code = 12162;
        text = "TNS:net service name is incorrectly specified";
    } else if (reason.find("could not translate host name") != std::string::npos) {
        code = 12545;
        text = "Connect failed because target host or object does not exist";
    } else if (reason.find("database") != std::string::npos
               && reason.find("does not exist") != std::string::npos) {
        code = 12514;
        text = "TNS:listener does not currently know of service requested in connect "
               "descriptor";
    }
    std::string line = text + " (" + where + "): " + reason;
    // The secrets are taken out of the whole line, so a copy in the host or user part goes as well
    // as one in libpq's reason.
    for (const std::string &secret : secrets)
        line = PgLocation::withoutSecret(std::move(line), secret);
    return OracleError(code, line);
}

OracleError PgErrors::notConnected()
{
    return OracleError(3114, "not connected to ORACLE");
}

} // namespace platform::db::postgres
