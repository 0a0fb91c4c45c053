#pragma once

#include "platform/db/engine/Value.h"

#include <memory>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace platform::db::pg {

class PgCursor;

struct ResultDeleter
{
    void operator()(pg_result *result) const;
};
using PgResult = std::unique_ptr<pg_result, ResultDeleter>;

// One connection to the server and the transaction that the session's statements run in.
//
// Oracle never ends a transaction by itself, yet reads rows lazily through open cursors; the
// server keeps a cursor only inside a transaction. So: each statement commits on its own (as
// the embedded engine's do), except while cursors are open, when a transaction holds them
// and everything else runs inside it; the transaction commits as soon as the last cursor
// closes. Inside it every statement runs under a savepoint, so that a failing statement
// undoes only itself, as in Oracle, and leaves the other cursors open.
class PgConnection
{
public:
    // Logs in; throws OracleError (PgErrors::fromLogin).
    PgConnection(const std::string &uri, const std::string &user, const std::string &password);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    const std::string &loginUser() const { return m_loginUser; }
    bool isConnected() const { return m_connected; }

    // A statement that returns no rows, or whose rows are read from the result at once.
    // Throws OracleError; ORA-03113 once when the connection is lost, ORA-03114 after that.
    PgResult run(const std::string &sql, const std::vector<engine::Value> &params = {});
    // Several statements without parameters in one round trip.
    void runScript(const std::string &sql);

    // Runs a set of statements as one: all or nothing.
    template<typename Steps> void atomically(Steps &&steps);

    // Opens a server cursor for a query; the name is the connection's. Registers it until
    // closeCursor, so that a COMMIT can read the rest of every open cursor first.
    std::string openCursor(PgCursor &cursor, const std::string &sql,
                           const std::vector<engine::Value> &params);
    PgResult fetch(const std::string &name, int rows);
    void closeCursor(PgCursor &cursor, const std::string &name);

    // COMMIT or ROLLBACK as the session says it: each statement has already committed on its
    // own, so both read what open cursors still hold and end the transaction that keeps them.
    void endTransaction();

private:
    void ensureConnected();
    PgResult exec(const std::string &sql, const std::vector<engine::Value> &params);
    PgResult runUnderSavepoint(const std::string &sql, const std::vector<engine::Value> &params);
    void execPlain(const char *sql);
    void connectionLost();
    [[noreturn]] void fail(const pg_result *result);
    void beginStatement();
    void endStatement(bool succeeded);
    void commitIfIdle();

    pg_conn *m_connection = nullptr;
    std::string m_loginUser;
    bool m_connected = true;
    bool m_lossReported = false;
    bool m_inTransaction = false;
    std::vector<PgCursor *> m_cursors;
    unsigned m_nextCursor = 0;
};

template<typename Steps> void PgConnection::atomically(Steps &&steps)
{
    beginStatement();
    try {
        steps();
    } catch (...) {
        endStatement(false);
        throw;
    }
    endStatement(true);
}

} // namespace platform::db::pg
