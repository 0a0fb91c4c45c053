#pragma once

#include "platform/db/session/Session.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::db::session {
class BindSet;
class Server;
class TranslationCache;
} // namespace platform::db::session

namespace platform::db::postgres {

class PgConnection;

// A session of the server engine: a libpq connection to the ERP database on a PostgreSQL
// server, with the session's per-session tables as temporary tables and its package state
// and NLS settings in the connection's own settings (talmo.*). Statements are translated to
// PostgreSQL by the same front end as the embedded engine's.
//
// A lost connection (the server restarted, the session was ended, the network broke) fails
// the statement that meets it with ORA-03113; the next statement opens a new connection and
// restores what the session held: the role, taken with its password, the package state and
// NLS settings; the per-session tables are new and empty. Nothing that was under way is run
// again.
class PgSession : public session::Session
{
public:
    // uri: postgresql://[user[:password]@]host[:port]/dbname[?param=value...]. user and
    // password, when given, win over the URI's; without a password libpq takes the URI's,
    // PGPASSWORD's or ~/.pgpass's. Throws OracleError.
    static std::unique_ptr<PgSession> open(const std::string &uri, const std::string &user,
                                           const std::string &password,
                                           const session::Server &server);
    ~PgSession() override;

    const std::string &user() const override { return m_user; }
    void setClockOffset(std::chrono::seconds offset) override;
    std::unique_ptr<session::Cursor> execute(std::string_view oracleSql,
                                             const session::Binds &binds = {}) override;
    session::Traffic traffic() const override;
    void interrupt() override;

private:
    // What a new connection needs to log in again.
    struct Login
    {
        std::string uri;
        std::string user;
        std::string password;
    };

    PgSession(Login login, const session::Server &server);

    void connect();
    void configure();
    void reconnect();
    void keepState();
    void takeRole(const std::string &role, const std::string &password);
    std::int64_t runStatement(const oracle::Translation &translation,
                              const session::BindSet &binds);
    std::int64_t runBlock(const oracle::Translation &translation, const session::BindSet &binds);
    void setRole(const oracle::Translation &translation);

    Login m_login;
    std::shared_ptr<PgConnection> m_connection; // shared with the cursors it opens
    session::Traffic m_earlierTraffic; // of the connections lost before this one
    const session::Server &m_server;
    std::string m_role; // taken with SET ROLE, with its password: taken again on reconnecting
    std::string m_rolePassword;
    std::vector<std::string> m_state; // PgSessionSetup::StateNames' values ("" when unset)
    std::string m_user;
    std::unique_ptr<session::TranslationCache> m_translations;
};

} // namespace platform::db::postgres
