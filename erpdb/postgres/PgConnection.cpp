/*
 * Wraps a libpq connection and its results, turning failures into platform::Error with the
 * server's message and the place connected to. That place is worked out once, before connecting,
 * and leaves the password out. Statements, parameterized queries and bulk loads all pass their
 * results through one check, which takes ownership and throws unless the status is the expected
 * one. Quoting also goes through the connection, because it depends on the connection's encoding.
 */
#include "erpdb/postgres/PgConnection.h"

#include "platform/core/Error.h"

#include <libpq-fe.h>

namespace erpdb::postgres {

namespace {

std::string firstLine(const char *text)
{
    std::string line = text ? text : "";
    line = line.substr(0, line.find('\n'));
    // Both prefixes are 8 characters long, two spaces included: "ERROR:  no such table" becomes
    // "no such table".
    if (line.rfind("ERROR:  ", 0) == 0 || line.rfind("FATAL:  ", 0) == 0)
        line.erase(0, 8);
    return line;
}

// Where a location points, from its parts other than the password; libpq's defaults fill
// what the location leaves out.
std::string describe(const std::string &location)
{
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(location.c_str(), &error);
    if (!options) {
        PQfreemem(error); // its text may quote the location, password included
        throw platform::Error("The database location is not a valid PostgreSQL URI or "
                              "connection string");
    }
    std::string host = "localhost", port = "5432", database, user;
    for (PQconninfoOption *o = options; o->keyword; ++o) {
        const std::string keyword = o->keyword;
        const char *value = o->val ? o->val : o->compiled;
        if (!value || !*value)
            continue;
        if (keyword == "host")
            host = value;
        else if (keyword == "port")
            port = value;
        else if (keyword == "dbname")
            database = value;
        else if (keyword == "user")
            user = value;
    }
    PQconninfoFree(options);
    if (user.empty())
        user = "(the system user)";
    // libpq names the database after the user when none is given, so the user has to be settled
    // first.
    if (database.empty())
        database = user;
    return host + ":" + port + ", database " + database + ", user " + user;
}

} // namespace

// Takes ownership: PQclear runs through the deleter, so a caller must not clear the result itself.
PgResult::PgResult(pg_result *result)
    : m_result(result, PQclear)
{
}

int PgResult::rows() const
{
    return PQntuples(m_result.get());
}

bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result.get(), row, column) != 0;
}

// The explicit length keeps the whole value. SQL NULL comes back as an empty string too, so only
// isNull() tells them apart.
std::string PgResult::text(int row, int column) const
{
    return std::string(PQgetvalue(m_result.get(), row, column),
                       std::size_t(PQgetlength(m_result.get(), row, column)));
}

// A malformed location throws from describe(), before there is a connection to close.
PgConnection::PgConnection(const std::string &location)
    : m_where(describe(location))
{
    m_connection = PQconnectdb(location.c_str());
    if (PQstatus(m_connection) != CONNECTION_OK) {
        // The message is copied before PQfinish frees the connection that holds it. The destructor
        // does not run when a constructor throws, hence the explicit close.
        const std::string message = firstLine(PQerrorMessage(m_connection));
        PQfinish(m_connection);
        m_connection = nullptr;
        throw platform::Error("Cannot connect to the database server (" + m_where
                              + "): " + message);
    }
}

PgConnection::~PgConnection()
{
    PQfinish(m_connection);
}

// Reads the connection's latest error, so it has to be called before another libpq call replaces
// that text.
void PgConnection::fail(const std::string &what) const
{
    throw platform::Error(what + " (" + m_where + "): " + firstLine(PQerrorMessage(m_connection)));
}

// A statement succeeds with or without rows; COPY FROM STDIN succeeds by asking for its data.
PgResult PgConnection::checked(pg_result *result, bool copyIn, const char *what)
{
    // Owned from the start, so that the throws below free it as well. A null result carries no
    // error of its own; the connection has it.
    PgResult kept(result);
    if (!result)
        fail(what);
    const ExecStatusType status = PQresultStatus(result);
    const bool succeeded = copyIn ? status == PGRES_COPY_IN
                                  : status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!succeeded) {
        // The primary message comes without severity or detail; the full text stands in when the
        // result has no such field.
        const char *primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        throw platform::Error(std::string(what) + " (" + m_where + "): "
                              + firstLine(primary ? primary : PQresultErrorMessage(result)));
    }
    return kept;
}

// PQexec accepts several statements in one string, which scripts need, but takes no parameters.
void PgConnection::execute(const std::string &sql)
{
    checked(PQexec(m_connection, sql.c_str()), false, "The database server refused a statement");
}

PgResult PgConnection::query(const std::string &sql,
                             const std::vector<std::optional<std::string>> &parameters)
{
    // The pointers borrow from `parameters`, which outlives the call; a null pointer sends SQL
    // NULL, while an empty string stays an empty string.
    std::vector<const char *> values;
    for (const std::optional<std::string> &parameter : parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    // The server infers the parameter types, and values travel as text both ways. Unlike PQexec,
    // this accepts a single statement only.
    return checked(PQexecParams(m_connection, sql.c_str(), int(values.size()), nullptr,
                                values.data(), nullptr, nullptr, 0),
                   false, "The database server refused a statement");
}

void PgConnection::copyIn(const std::string &copySql, std::string_view data)
{
    // The order is fixed: the server must first answer that it is ready for data, then come the
    // rows and the end mark.
    checked(PQexec(m_connection, copySql.c_str()), true, "The database server refused a bulk load");
    if (PQputCopyData(m_connection, data.data(), int(data.size())) != 1
        || PQputCopyEnd(m_connection, nullptr) != 1)
        fail("The bulk load was cut off");
    // Rows are sent without waiting for a verdict, so a row the server rejects shows up only here.
    checked(PQgetResult(m_connection), false, "The database server refused a bulk load");
    // Reading up to the end leaves the connection ready for the next statement.
    while (PGresult *rest = PQgetResult(m_connection))
        PQclear(rest);
}

// The result includes the surrounding double quotes, with inner ones doubled: a"b becomes "a""b".
// Case is kept as given.
std::string PgConnection::identifier(std::string_view name) const
{
    char *quoted = PQescapeIdentifier(m_connection, name.data(), name.size());
    if (!quoted)
        fail("Cannot quote a name");
    std::string result = quoted;
    PQfreemem(quoted);
    return result;
}

// The result includes its single quotes, so it goes into a statement as it is: O'Neil becomes
// 'O''Neil'.
std::string PgConnection::literal(std::string_view text) const
{
    char *quoted = PQescapeLiteral(m_connection, text.data(), text.size());
    if (!quoted)
        fail("Cannot quote a text");
    std::string result = quoted;
    PQfreemem(quoted);
    return result;
}

} // namespace erpdb::postgres
