#pragma once

#include "platform/db/oracle/OracleError.h"
#include "platform/db/session/Session.h"
#include "platform/db/values/Value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace platform::db::postgres {

struct ResultDeleter
{
    void operator()(pg_result *result) const;
};
using PgResult = std::unique_ptr<pg_result, ResultDeleter>;

// The rows of a statement run to set a database up, in the server's text form.
class TextResult
{
public:
    explicit TextResult(PgResult result);

    int rows() const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;

private:
    PgResult m_result;
};

// The row count of a statement that waits to travel with a later one; empty until answered.
using PendingCount = std::shared_ptr<std::optional<std::int64_t>>;

// One connection to the server: the server engine's sessions run on it, and so does the
// set-up of a database (erpdb, tests), through the calls made for it.
//
// Oracle never ends a transaction by itself, yet reads rows lazily through open cursors. Here
// each statement commits on its own (as the embedded engine's do), and a query's cursor is
// held: it outlives the transaction that opened it, so that no transaction stays open while
// its rows are read. A block runs in a transaction of its own, all or nothing.
//
// Round trips: the connection stays in libpq's pipeline mode. A cursor's first rows come with
// its opening; writes nobody waits for travel with the next statement that needs an answer, in
// one transaction with it, each under a savepoint so that a failure undoes only itself; a
// cursor's CLOSE is sent without waiting, and its answer read with the next statement's.
//
// Waiting: a frozen network is noticed in bounded time. Besides libpq's keepalives and TCP
// timeout (set at login), a connection silent for QuietLimit asks the server apart whether it
// still answers (PgLiveness); when it does not, the connection is given up (ORA-03113).
class PgConnection
{
public:
    // Logs in; throws OracleError (PgErrors::fromLogin). Without a user or password the URI's,
    // PGPASSWORD's or ~/.pgpass's are taken.
    explicit PgConnection(const std::string &uri, const std::string &user = {},
                          const std::string &password = {});
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    const std::string &loginUser() const { return m_loginUser; }
    bool isConnected() const { return m_connected; }
    const session::Traffic &traffic() const { return m_traffic; }

    // A statement that returns no rows, or whose rows are read from the result at once.
    // Throws OracleError; ORA-03113 once when the connection is lost, ORA-03114 after that.
    PgResult run(const std::string &sql, const std::vector<values::Value> &params = {});
    // A statement whose answer nobody waits for: it goes to the server with the next one that
    // does (or with flush()). When it fails, that next call throws its error, undoes it alone
    // and runs nothing after it, as if it had failed at once.
    PendingCount runLater(const std::string &sql, const std::vector<values::Value> &params);
    // Sends what waits to travel; throws the error of a statement among it that failed.
    void flush();
    // Several statements without parameters in one round trip.
    void execute(const std::string &sql);

    // Setting a database up: one statement whose parameters travel as untyped text (nullopt
    // is NULL), for the server to read as its columns' types; and COPY ... FROM STDIN with
    // the data in COPY's text format. Each waits for its answer. Throw OracleError.
    TextResult query(const std::string &sql,
                     const std::vector<std::optional<std::string>> &parameters = {});
    void copyIn(const std::string &copySql, std::string_view data);
    // Quoted for SQL with libpq's own rules.
    std::string identifier(std::string_view name) const;
    std::string literal(std::string_view text) const;
    // The SCRAM verifier of a role's password, computed here so that the password itself
    // never travels or lands in a server log.
    std::string passwordVerifier(const std::string &role, const std::string &password) const;

    // Runs a set of statements as one: all or nothing.
    template<typename Steps> void atomically(Steps &&steps);

    // Opens a server cursor for a query and reads its first rows in the same round trip; the
    // name is the connection's.
    struct OpenedCursor
    {
        std::string name;
        PgResult firstRows;
    };
    OpenedCursor openCursor(const std::string &sql, const std::vector<values::Value> &params,
                            int firstRows);
    PgResult fetch(const std::string &name, int rows);
    void closeCursor(const std::string &name);

    // Called now and then, with the time waited so far, while the connection waits for the
    // server's answer.
    using WaitHook = std::function<void(std::chrono::milliseconds waited)>;
    void setWaitHook(WaitHook hook) { m_waitHook = std::move(hook); }
    // From the wait hook: asks the server to stop the statement under way (it then fails with
    // ORA-01013). A server that does not answer within CancelGrace is given up for lost.
    void requestCancel();

    // COMMIT or ROLLBACK as the session says it.
    void endTransaction();

private:
    struct Command
    {
        std::string sql;
        std::vector<values::Value> params;
        PendingCount count; // a write that travelled with a later statement
        bool fetches = false;
    };
    static Command fetchCommand(const std::string &name, int rows);
    std::vector<PgResult> exchange(std::vector<Command> statement);
    std::vector<PgResult> roundTrip(const std::vector<Command> &batch);
    void send(const std::vector<Command> &batch);
    std::vector<PgResult> readUntilSync();
    void awaitResult();
    [[noreturn]] void abandon();
    std::optional<oracle::OracleError> readSentAhead();
    void control(const char *sql);
    void leavePipeline();
    PgResult answered(pg_result *answer);
    [[noreturn]] void failHere(const char *what) const;
    void ensureConnected();
    void connectionLost();
    [[noreturn]] void fail(const pg_result *result);
    void beginBlock();
    void endBlock(bool succeeded);

    pg_conn *m_connection = nullptr;
    std::string m_loginUser;
    bool m_connected = true;
    bool m_inTransaction = false; // a block's
    unsigned m_nextCursor = 0;
    std::vector<Command> m_deferred; // writes that travel with the next statement
    int m_sentAhead = 0; // pipeline syncs whose answers are still to be read
    session::Traffic m_traffic;
    WaitHook m_waitHook;
    bool m_waiting = false; // an answer is awaited: no other statement may start
    std::optional<std::chrono::steady_clock::time_point> m_cancelRequested;
};

template<typename Steps> void PgConnection::atomically(Steps &&steps)
{
    beginBlock();
    try {
        steps();
    } catch (...) {
        endBlock(false);
        throw;
    }
    endBlock(true);
}

} // namespace platform::db::postgres
