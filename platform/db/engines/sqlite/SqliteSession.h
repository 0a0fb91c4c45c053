#pragma once

#include "platform/db/oracle/Translation.h"
#include "platform/db/session/Session.h"
#include "platform/db/values/Nls.h"
#include "platform/db/values/Value.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace platform::db::session {
class BindSet;
class TranslationCache;
} // namespace platform::db::session

namespace platform::db::sqlite {

// The embedded engine implements the seam in the seam's own words.
using session::Binds;
using session::BindSet;
using session::Cursor;
using session::Session;
using session::Traffic;
using session::TranslationCache;
using values::NlsSettings;
using values::Value;

class SqliteServer;
class StatementCache;

// A session of the embedded engine: a connection to the database file with the session's own
// state (user, NLS settings, package variables, per-session tables, clock offset).
class SqliteSession : public Session
{
public:
    // Throws OracleError (ORA-12154 when the file cannot be opened as the database).
    static std::unique_ptr<SqliteSession> open(const std::string &path, const std::string &user,
                                               const SqliteServer &server,
                                               OpenMode mode = OpenMode::Existing);
    ~SqliteSession() override;

    const std::string &user() const override { return m_user; }
    const SqliteServer &server() const { return m_server; }
    NlsSettings &nls() { return m_nls; }
    const NlsSettings &nls() const { return m_nls; }

    // Moves SYSDATE of this session (tests check clock comparisons with it).
    void setClockOffset(std::chrono::seconds offset) override { m_clockOffset = offset; }
    std::chrono::seconds clockOffset() const { return m_clockOffset; }
    std::string sysdate() const; // canonical text, whole seconds

    // Package state of stored routines, by name (e.g. TALMO.PKG_TALMO.EMPRESA).
    Value packageVariable(const std::string &name) const;
    void setPackageVariable(const std::string &name, Value value);

    std::unique_ptr<Cursor> execute(std::string_view oracleSql, const Binds &binds = {}) override;
    // The statements executed; the file is read in place, with no round trips.
    Traffic traffic() const override { return m_traffic; }
    void interrupt() override;

    // The translation of a statement for these bind types (cached per text and types).
    std::shared_ptr<const oracle::Translation> translate(std::string_view oracleSql,
                                                         const Binds &binds);

    // The SQLite connection, for server-side code (stored routines, database set-up).
    sqlite3 *sqlite() const { return m_db; }

private:
    SqliteSession(sqlite3 *db, std::string user, const SqliteServer &server);

    static int progress(void *session);
    void configure();
    void checkRole(const std::string &role, const std::string &password);
    std::int64_t runStatement(const oracle::Translation &translation, const BindSet &binds);
    std::int64_t runDml(const oracle::Translation &translation, const BindSet &binds);
    std::int64_t runBlock(const oracle::Translation &translation, const BindSet &binds);
    void endTransaction(const char *sql);

    sqlite3 *m_db = nullptr;
    std::string m_user;
    const SqliteServer &m_server;
    NlsSettings m_nls;
    std::chrono::seconds m_clockOffset { 0 };
    std::map<std::string, Value> m_packageVariables;
    std::unique_ptr<TranslationCache> m_translations;
    // Shared with the statements it lends, which learn from it that the session has closed.
    std::shared_ptr<StatementCache> m_statements;
    bool m_opened = false; // the server's onSessionOpen has run
    std::chrono::steady_clock::time_point m_lastWaitCall;
    std::uint64_t m_progressStep = 0; // the step the progress callback last saw, and its start
    std::chrono::steady_clock::time_point m_stepStarted;
    Traffic m_traffic;
    friend class SqliteCursor;
};

} // namespace platform::db::sqlite
