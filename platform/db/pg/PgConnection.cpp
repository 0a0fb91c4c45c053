#include "platform/db/pg/PgConnection.h"

#include "platform/db/pg/PgCursor.h"
#include "platform/db/pg/PgErrors.h"
#include "platform/db/pg/PgValues.h"

#include <libpq-fe.h>

#include <algorithm>

namespace platform::db::pg {

void ResultDeleter::operator()(pg_result *result) const
{
    PQclear(result);
}

PgConnection::PgConnection(const std::string &uri, const std::string &user,
                           const std::string &password)
{
    // The URI is expanded in place of dbname; a user or password given apart comes after it
    // and wins.
    std::vector<const char *> keys { "dbname", "fallback_application_name", "client_encoding" };
    std::vector<const char *> values { uri.c_str(), "talmo", "UTF8" };
    if (!user.empty()) {
        keys.push_back("user");
        values.push_back(user.c_str());
    }
    if (!password.empty()) {
        keys.push_back("password");
        values.push_back(password.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    m_connection = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!m_connection || PQstatus(m_connection) != CONNECTION_OK) {
        const oracle::OracleError error = PgErrors::fromLogin(m_connection);
        PQfinish(m_connection);
        m_connection = nullptr;
        throw error;
    }
    m_loginUser = PQuser(m_connection);
    // The server's notices (an identifier it shortens, say) are no message for the user.
    PQsetNoticeProcessor(
        m_connection, [](void *, const char *) {}, nullptr);
}

PgConnection::~PgConnection()
{
    PQfinish(m_connection);
}

void PgConnection::connectionLost()
{
    m_connected = false;
    m_lossReported = true;
    m_cursors.clear();
}

void PgConnection::fail(const pg_result *result)
{
    if (PQstatus(m_connection) == CONNECTION_BAD)
        connectionLost();
    throw PgErrors::fromResult(result, m_connection);
}

void PgConnection::ensureConnected()
{
    if (!m_connected) {
        if (m_lossReported)
            throw PgErrors::notConnected();
        m_lossReported = true;
        throw oracle::OracleError(3113, "end-of-file on communication channel");
    }
}

PgResult PgConnection::exec(const std::string &sql, const std::vector<engine::Value> &params)
{
    ensureConnected();
    const ParamArrays arrays(params);
    PgResult result(PQexecParams(m_connection, sql.c_str(), int(params.size()), arrays.types(),
                                 arrays.values(), arrays.lengths(), arrays.formats(), 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(result.get());
    return result;
}

void PgConnection::execPlain(const char *sql)
{
    exec(sql, {});
}

void PgConnection::runScript(const std::string &sql)
{
    PgResult result(PQexec(m_connection, sql.c_str()));
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        fail(result.get());
}

void PgConnection::beginStatement()
{
    execPlain(m_inTransaction ? "SAVEPOINT talmo_statement" : "BEGIN");
}

void PgConnection::endStatement(bool succeeded)
{
    if (!m_connected)
        return;
    if (!m_inTransaction) {
        execPlain(succeeded ? "COMMIT" : "ROLLBACK");
        return;
    }
    if (!succeeded)
        execPlain("ROLLBACK TO SAVEPOINT talmo_statement");
    execPlain("RELEASE SAVEPOINT talmo_statement");
}

PgResult PgConnection::run(const std::string &sql, const std::vector<engine::Value> &params)
{
    if (!m_inTransaction)
        return exec(sql, params); // commits on its own
    return runUnderSavepoint(sql, params);
}

// The savepoint, the statement and the savepoint's release go to the server together (libpq's
// pipeline mode): one round trip where three would wait on each other, which a report that
// writes a row per printed line repeats tens of thousands of times. When the statement fails
// the server skips the release, and the savepoint is rolled back as atomically() does.
PgResult PgConnection::runUnderSavepoint(const std::string &sql,
                                         const std::vector<engine::Value> &params)
{
    ensureConnected();
    if (PQenterPipelineMode(m_connection) != 1)
        fail(nullptr);
    const ParamArrays arrays(params);
    const auto send = [this](const char *command, int count, const ParamArrays *values) {
        return PQsendQueryParams(m_connection, command, count, values ? values->types() : nullptr,
                                 values ? values->values() : nullptr,
                                 values ? values->lengths() : nullptr,
                                 values ? values->formats() : nullptr, 0)
            == 1;
    };
    const bool sent = send("SAVEPOINT talmo_statement", 0, nullptr)
        && send(sql.c_str(), int(params.size()), &arrays)
        && send("RELEASE SAVEPOINT talmo_statement", 0, nullptr)
        && PQpipelineSync(m_connection) == 1;
    if (!sent) {
        // libpq refuses to send only on a connection it can no longer use.
        connectionLost();
        throw oracle::OracleError(3113, "end-of-file on communication channel");
    }
    // Each command's results end with a null; the pipeline ends with its sync. Two nulls in a
    // row: nothing more will come (the connection broke).
    std::vector<PgResult> results;
    bool previousWasNull = false;
    while (PQstatus(m_connection) == CONNECTION_OK) {
        PgResult result(PQgetResult(m_connection));
        if (!result) {
            if (previousWasNull)
                break;
            previousWasNull = true;
            continue;
        }
        previousWasNull = false;
        if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC)
            break;
        results.push_back(std::move(result));
    }
    const bool ended = PQexitPipelineMode(m_connection) == 1;
    const auto succeeded = [&results](std::size_t command) {
        if (command >= results.size())
            return false;
        const ExecStatusType status = PQresultStatus(results[command].get());
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    };
    if (ended && results.size() == 3 && succeeded(0) && succeeded(1) && succeeded(2))
        return std::move(results[1]);
    // The first result that failed says why; without one, the connection does.
    const pg_result *failure = nullptr;
    for (std::size_t command = 0; command < results.size() && !failure; ++command)
        if (!succeeded(command))
            failure = results[command].get();
    if (ended && PQstatus(m_connection) == CONNECTION_OK && succeeded(0))
        endStatement(false);
    fail(failure);
}

std::string PgConnection::openCursor(PgCursor &cursor, const std::string &sql,
                                     const std::vector<engine::Value> &params)
{
    if (!m_inTransaction) {
        execPlain("BEGIN");
        m_inTransaction = true;
    }
    const std::string name = "talmo_cursor_" + std::to_string(++m_nextCursor);
    try {
        run("DECLARE " + name + " NO SCROLL CURSOR FOR " + sql, params);
    } catch (...) {
        commitIfIdle();
        throw;
    }
    m_cursors.push_back(&cursor);
    return name;
}

PgResult PgConnection::fetch(const std::string &name, int rows)
{
    return run("FETCH " + (rows > 0 ? std::to_string(rows) : std::string("ALL")) + " FROM " + name);
}

void PgConnection::closeCursor(PgCursor &cursor, const std::string &name)
{
    const auto found = std::find(m_cursors.begin(), m_cursors.end(), &cursor);
    if (found == m_cursors.end())
        return;
    m_cursors.erase(found);
    // A cursor whose fetch failed is gone with its savepoint; closing it again would fail.
    if (cursor.isOpenOnServer())
        run("CLOSE " + name);
    commitIfIdle();
}

void PgConnection::commitIfIdle()
{
    if (m_inTransaction && m_cursors.empty() && m_connected) {
        m_inTransaction = false;
        execPlain("COMMIT");
    }
}

void PgConnection::endTransaction()
{
    while (!m_cursors.empty())
        m_cursors.back()->readAll(); // closes it, which unregisters it
    commitIfIdle();
}

} // namespace platform::db::pg
