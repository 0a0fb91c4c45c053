#include "platform/db/engines/postgres/PgConnection.h"

#include "platform/db/engines/postgres/PgErrors.h"
#include "platform/db/engines/postgres/PgLiveness.h"
#include "platform/db/engines/postgres/PgLocation.h"
#include "platform/db/engines/postgres/PgValues.h"

#include <libpq-fe.h>

#include <poll.h>

#include <thread>
#include <utility>

namespace platform::db::postgres {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto WaitSlice = 50ms; // how often a wait calls the wait hook
constexpr auto QuietLimit = 30s; // silence after which the server is asked whether it answers
constexpr auto ProbeLimit = 5s;
constexpr auto CancelGrace = 3s;

constexpr const char *Savepoint = "SAVEPOINT talmo_statement";
constexpr const char *Release = "RELEASE SAVEPOINT talmo_statement";
constexpr const char *RollbackToSavepoint = "ROLLBACK TO SAVEPOINT talmo_statement";

bool succeeded(const pg_result *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::int64_t rowsOf(const pg_result *result)
{
    const char *count = PQcmdTuples(const_cast<pg_result *>(result));
    return count && *count ? std::stoll(count) : 0;
}

} // namespace

void ResultDeleter::operator()(pg_result *result) const
{
    PQclear(result);
}

PgConnection::PgConnection(const std::string &uri, const std::string &user,
                           const std::string &password)
{
    const PgLocation::Login named = PgLocation::loginOf(uri);
    // The URI's password is its user's: never sent for another.
    if (!named.password.empty() && !named.user.empty() && !user.empty() && named.user != user)
        throw oracle::OracleError(
            1017,
            "invalid username/password; logon denied (the location names the user " + named.user
                + " with a password, the session's user is " + user
                + ": give that user's password apart, in PGPASSWORD or ~/.pgpass, or name "
                  "one user)");
    // A dead or frozen network is noticed: the connection attempt gives up after
    // connect_timeout seconds; while a statement waits, unanswered keepalives
    // (keepalives_idle, then keepalives_count probes keepalives_interval apart) or data the
    // server never acknowledges (tcp_user_timeout, milliseconds) break the connection.
    // Before the URI, so that its own parameters win.
    std::vector<const char *> keys { "connect_timeout",  "keepalives",
                                     "keepalives_idle",  "keepalives_interval",
                                     "keepalives_count", "tcp_user_timeout",
                                     "dbname",           "fallback_application_name",
                                     "client_encoding" };
    std::vector<const char *> values { "10",    "1",         "10",    "5",   "3",
                                       "20000", uri.c_str(), "talmo", "UTF8" };
    // The URI is expanded in place of dbname; a user or password given apart comes after it
    // and wins.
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
        const oracle::OracleError error
            = PgErrors::fromLogin(m_connection, { named.password, password });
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
    m_deferred.clear();
    m_sentAhead = 0;
}

void PgConnection::fail(const pg_result *result)
{
    if (PQstatus(m_connection) == CONNECTION_BAD)
        connectionLost();
    throw PgErrors::fromResult(result, m_connection);
}

// The statement that met the loss said ORA-03113; whatever comes after it on this connection
// is not connected.
void PgConnection::ensureConnected()
{
    if (!m_connected)
        throw PgErrors::notConnected();
}

void PgConnection::send(const std::vector<Command> &batch)
{
    ensureConnected();
    if (m_waiting)
        throw oracle::OracleError(3127,
                                  "no new operations allowed until the active operation ends");
    if (PQpipelineStatus(m_connection) == PQ_PIPELINE_OFF && PQenterPipelineMode(m_connection) != 1)
        fail(nullptr);
    bool sent = true;
    for (const Command &command : batch) {
        const ParamArrays arrays(command.params);
        sent = sent
            && PQsendQueryParams(m_connection, command.sql.c_str(), int(command.params.size()),
                                 arrays.types(), arrays.values(), arrays.lengths(),
                                 arrays.formats(), 0)
                == 1;
        ++m_traffic.statements;
        if (command.fetches)
            ++m_traffic.fetches;
    }
    if (!sent || PQpipelineSync(m_connection) != 1) {
        // libpq refuses to send only on a connection it can no longer use.
        connectionLost();
        throw oracle::OracleError(3113, "end-of-file on communication channel");
    }
}

// Waits until libpq holds a whole result, calling the wait hook meanwhile.
void PgConnection::awaitResult()
{
    m_waiting = true;
    struct Done
    {
        PgConnection &connection;
        ~Done()
        {
            connection.m_waiting = false;
            connection.m_cancelRequested.reset();
        }
    } done { *this };
    const Clock::time_point start = Clock::now();
    Clock::time_point heard = start;
    while (PQisBusy(m_connection)) {
        pollfd socket { PQsocket(m_connection), POLLIN, 0 };
        const int ready = ::poll(&socket, 1, int(std::chrono::milliseconds(WaitSlice).count()));
        if (ready > 0) {
            if (PQconsumeInput(m_connection) != 1)
                return; // broken: PQgetResult says so
            heard = Clock::now();
            continue;
        }
        if (m_waitHook)
            m_waitHook(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
        const Clock::time_point now = Clock::now();
        if (m_cancelRequested && now - *m_cancelRequested > CancelGrace)
            abandon();
        if (now - heard > QuietLimit) {
            const char *host = PQhost(m_connection);
            const char *port = PQport(m_connection);
            if (!PgLiveness::serverAnswers(host ? host : "", port ? port : "5432", ProbeLimit))
                abandon();
            heard = Clock::now();
        }
    }
}

// A server that no longer answers: the connection is closed on this side.
void PgConnection::abandon()
{
    PQfinish(m_connection);
    m_connection = nullptr;
    connectionLost();
    throw oracle::OracleError(3113, "end-of-file on communication channel");
}

void PgConnection::requestCancel()
{
    if (!m_waiting || m_cancelRequested)
        return;
    m_cancelRequested = Clock::now();
    PGcancel *cancel = PQgetCancel(m_connection);
    if (!cancel)
        return;
    // The request travels on a connection of its own, which a frozen network would hold: the
    // wait goes on meanwhile and gives up after CancelGrace.
    std::thread([cancel] {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
    }).detach();
}

// One result a command, up to the pipeline's sync. Each command's results end with a null;
// two nulls in a row: nothing more will come (the connection broke).
std::vector<PgResult> PgConnection::readUntilSync()
{
    std::vector<PgResult> results;
    bool previousWasNull = false;
    while (PQstatus(m_connection) == CONNECTION_OK) {
        awaitResult();
        PgResult result(PQgetResult(m_connection));
        if (!result) {
            if (previousWasNull)
                break;
            previousWasNull = true;
            continue;
        }
        previousWasNull = false;
        if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC)
            return results;
        results.push_back(std::move(result));
    }
    const pg_result *last = results.empty() ? nullptr : results.back().get();
    connectionLost();
    throw PgErrors::fromResult(last, m_connection);
}

// The answers to what was sent without waiting (a cursor's CLOSE): read before anything sent
// after them, since answers come in order. The first error among them.
std::optional<oracle::OracleError> PgConnection::readSentAhead()
{
    std::optional<oracle::OracleError> failure;
    for (; m_sentAhead > 0; --m_sentAhead)
        for (const PgResult &result : readUntilSync())
            if (!succeeded(result.get()) && !failure)
                failure = PgErrors::fromResult(result.get(), m_connection);
    return failure;
}

std::vector<PgResult> PgConnection::roundTrip(const std::vector<Command> &batch)
{
    send(batch);
    ++m_traffic.roundTrips;
    const std::optional<oracle::OracleError> earlier = readSentAhead();
    std::vector<PgResult> results = readUntilSync();
    if (earlier)
        throw *earlier;
    return results;
}

void PgConnection::control(const char *sql)
{
    const std::vector<PgResult> results = roundTrip({ Command { sql, {}, {}, false } });
    if (results.size() != 1 || !succeeded(results.front().get()))
        fail(results.empty() ? nullptr : results.front().get());
}

// Sends one statement (one or more commands) in one round trip, with the writes that wait to
// travel. Alone, a statement is a transaction of its own; with writes before it, all go in one
// transaction, each under a savepoint. When one of them fails, what it did is undone, nothing
// after it has run, what ran before it is kept, and its error is thrown.
std::vector<PgResult> PgConnection::exchange(std::vector<Command> statement)
{
    ensureConnected();
    std::vector<Command> waiting = std::exchange(m_deferred, {});
    if (statement.empty() && waiting.empty())
        return {};
    const bool begins = !m_inTransaction && !waiting.empty();
    const bool guarded = m_inTransaction || begins;
    std::vector<Command> batch;
    std::vector<std::size_t> statementAt; // where the statement's commands stand in the batch
    if (begins)
        batch.push_back({ "BEGIN", {}, {}, false });
    const auto add = [&](std::vector<Command> commands, bool isStatement) {
        if (guarded)
            batch.push_back({ Savepoint, {}, {}, false });
        for (Command &command : commands) {
            if (isStatement)
                statementAt.push_back(batch.size());
            batch.push_back(std::move(command));
        }
        if (guarded)
            batch.push_back({ Release, {}, {}, false });
    };
    for (Command &write : waiting)
        add({ std::move(write) }, false);
    if (!statement.empty())
        add(std::move(statement), true);
    if (begins)
        batch.push_back({ "COMMIT", {}, {}, false });

    std::vector<PgResult> results = roundTrip(batch);
    std::size_t failed = 0;
    while (failed < results.size() && succeeded(results[failed].get()))
        ++failed;
    for (std::size_t i = 0; i < batch.size() && i < failed; ++i)
        if (batch[i].count)
            *batch[i].count = rowsOf(results[i].get());
    if (failed == batch.size() && results.size() == batch.size()) {
        std::vector<PgResult> answers;
        for (std::size_t at : statementAt)
            answers.push_back(std::move(results[at]));
        return answers;
    }
    const pg_result *failure = failed < results.size() ? results[failed].get() : nullptr;
    oracle::OracleError error = PgErrors::fromResult(failure, m_connection);
    if (PQstatus(m_connection) == CONNECTION_BAD) {
        connectionLost();
        throw error;
    }
    if (guarded) {
        std::vector<Command> undo { { RollbackToSavepoint, {}, {}, false },
                                    { Release, {}, {}, false } };
        if (begins)
            undo.push_back({ "COMMIT", {}, {}, false });
        for (const PgResult &result : roundTrip(undo))
            if (!succeeded(result.get()))
                fail(result.get());
    }
    throw error;
}

PgResult PgConnection::run(const std::string &sql, const std::vector<values::Value> &params)
{
    return std::move(exchange({ Command { sql, params, {}, false } }).front());
}

PendingCount PgConnection::runLater(const std::string &sql,
                                    const std::vector<values::Value> &params)
{
    ensureConnected();
    PendingCount count = std::make_shared<std::optional<std::int64_t>>();
    m_deferred.push_back({ sql, params, count, false });
    return count;
}

void PgConnection::flush()
{
    exchange({});
}

// Statements that wait for their answers one by one leave the pipeline, after whatever it
// still carries.
void PgConnection::leavePipeline()
{
    flush();
    ensureConnected();
    if (const std::optional<oracle::OracleError> earlier = readSentAhead())
        throw *earlier;
    if (PQpipelineStatus(m_connection) != PQ_PIPELINE_OFF && PQexitPipelineMode(m_connection) != 1)
        fail(nullptr);
}

// A statement sent outside the pipeline, counted, and its answer, which must be a success.
PgResult PgConnection::answered(pg_result *answer)
{
    ++m_traffic.statements;
    ++m_traffic.roundTrips;
    PgResult result(answer);
    if (!result || !succeeded(result.get()))
        fail(result.get());
    return result;
}

void PgConnection::execute(const std::string &sql)
{
    leavePipeline();
    answered(PQexec(m_connection, sql.c_str()));
}

TextResult PgConnection::query(const std::string &sql,
                               const std::vector<std::optional<std::string>> &parameters)
{
    leavePipeline();
    std::vector<const char *> values;
    for (const std::optional<std::string> &parameter : parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    return TextResult(answered(PQexecParams(m_connection, sql.c_str(), int(values.size()), nullptr,
                                            values.data(), nullptr, nullptr, 0)));
}

void PgConnection::copyIn(const std::string &copySql, std::string_view data)
{
    leavePipeline();
    ++m_traffic.statements;
    ++m_traffic.roundTrips;
    PgResult started(PQexec(m_connection, copySql.c_str()));
    if (!started || PQresultStatus(started.get()) != PGRES_COPY_IN)
        fail(started.get());
    if (PQputCopyData(m_connection, data.data(), int(data.size())) != 1
        || PQputCopyEnd(m_connection, nullptr) != 1)
        fail(nullptr);
    PgResult ended(PQgetResult(m_connection));
    // Reading up to the end leaves the connection ready for the next statement.
    while (PGresult *rest = PQgetResult(m_connection))
        PQclear(rest);
    if (!ended || !succeeded(ended.get()))
        fail(ended.get());
}

void PgConnection::failHere(const char *what) const
{
    throw oracle::OracleError(3001, std::string(what) + ": " + PQerrorMessage(m_connection));
}

std::string PgConnection::identifier(std::string_view name) const
{
    char *quoted = PQescapeIdentifier(m_connection, name.data(), name.size());
    if (!quoted)
        failHere("cannot quote a name");
    std::string result = quoted;
    PQfreemem(quoted);
    return result;
}

std::string PgConnection::literal(std::string_view text) const
{
    char *quoted = PQescapeLiteral(m_connection, text.data(), text.size());
    if (!quoted)
        failHere("cannot quote a text");
    std::string result = quoted;
    PQfreemem(quoted);
    return result;
}

std::string PgConnection::passwordVerifier(const std::string &role,
                                           const std::string &password) const
{
    char *verifier
        = PQencryptPasswordConn(m_connection, password.c_str(), role.c_str(), "scram-sha-256");
    if (!verifier)
        failHere(("cannot prepare the password of user " + role).c_str());
    std::string result = verifier;
    PQfreemem(verifier);
    return result;
}

TextResult::TextResult(PgResult result)
    : m_result(std::move(result))
{
}

int TextResult::rows() const
{
    return PQntuples(m_result.get());
}

bool TextResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result.get(), row, column) != 0;
}

std::string TextResult::text(int row, int column) const
{
    return std::string(PQgetvalue(m_result.get(), row, column),
                       std::size_t(PQgetlength(m_result.get(), row, column)));
}

// A block runs in a transaction of its own (blocks hold DML and calls, never blocks). Writes
// that wait to travel go first: they are not the block's.
void PgConnection::beginBlock()
{
    flush();
    control("BEGIN");
    m_inTransaction = true;
}

void PgConnection::endBlock(bool succeeded)
{
    m_inTransaction = false;
    if (m_connected)
        control(succeeded ? "COMMIT" : "ROLLBACK");
}

PgConnection::Command PgConnection::fetchCommand(const std::string &name, int rows)
{
    return { "FETCH " + (rows > 0 ? std::to_string(rows) : std::string("ALL")) + " FROM " + name,
             {},
             {},
             true };
}

// The cursor is held (WITH HOLD): it outlives the transaction that opens it, which ends with
// the opening, so that the server holds no transaction, and no lock, while the rows are read
// or the clerk reads them. The server keeps the rows left to read as of the opening.
PgConnection::OpenedCursor PgConnection::openCursor(const std::string &sql,
                                                    const std::vector<values::Value> &params,
                                                    int firstRows)
{
    const std::string name = "talmo_cursor_" + std::to_string(++m_nextCursor);
    std::vector<PgResult> answers = exchange(
        { Command {
              "DECLARE " + name + " NO SCROLL CURSOR WITH HOLD FOR " + sql, params, {}, false },
          fetchCommand(name, firstRows) });
    return { name, std::move(answers.back()) };
}

PgResult PgConnection::fetch(const std::string &name, int rows)
{
    return std::move(exchange({ fetchCommand(name, rows) }).front());
}

// Nothing waits for a CLOSE: it goes at once, and its answer is read with the next
// statement's.
void PgConnection::closeCursor(const std::string &name)
{
    send({ { "CLOSE " + name, {}, {}, false } });
    ++m_sentAhead;
}

// Each statement has already committed on its own, and held cursors outlive a transaction's
// end: what waits to travel goes now.
void PgConnection::endTransaction()
{
    flush();
}

} // namespace platform::db::postgres
