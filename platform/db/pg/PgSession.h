#pragma once

#include "platform/db/engine/Session.h"

#include <memory>
#include <string>

namespace platform::db::engine {
class BindSet;
class Server;
class TranslationCache;
}

namespace platform::db::pg {

class PgConnection;

// A session of the server engine: a libpq connection to the ERP database on a PostgreSQL
// server, with the session's per-session tables as temporary tables and its package state
// and NLS settings in the connection's own settings (talmo.*). Statements are translated to
// PostgreSQL by the same front end as the embedded engine's.
class PgSession : public engine::Session
{
public:
    // uri: postgresql://[user[:password]@]host[:port]/dbname[?param=value...]. user and
    // password, when given, win over the URI's; without a password libpq takes the URI's,
    // PGPASSWORD's or ~/.pgpass's. Throws OracleError.
    static std::unique_ptr<PgSession> open(const std::string &uri, const std::string &user,
                                           const std::string &password,
                                           const engine::Server &server);
    ~PgSession() override;

    const std::string &user() const override { return m_user; }
    void setClockOffset(std::chrono::seconds offset) override;
    std::unique_ptr<engine::Cursor> execute(std::string_view oracleSql,
                                            const engine::Binds &binds = {}) override;

private:
    PgSession(std::shared_ptr<PgConnection> connection, const engine::Server &server);

    void configure();
    std::int64_t runStatement(const oracle::Translation &translation,
                              const engine::BindSet &binds);
    std::int64_t runBlock(const oracle::Translation &translation, const engine::BindSet &binds);
    void setRole(const oracle::Translation &translation);

    std::shared_ptr<PgConnection> m_connection; // shared with the cursors it opens
    const engine::Server &m_server;
    std::string m_user;
    std::unique_ptr<engine::TranslationCache> m_translations;
};

} // namespace platform::db::pg
