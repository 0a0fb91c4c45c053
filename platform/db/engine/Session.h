#pragma once

#include "platform/db/engine/Nls.h"
#include "platform/db/engine/Value.h"
#include "platform/db/oracle/Translation.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace platform::db::engine {

class Server;
class Cursor;
class BindSet;
class StatementCache;

struct Bind
{
    std::string name; // without the colon; matched without regard to case
    Value value;
};
using Binds = std::vector<Bind>;

// One Oracle session: a connection to the database file with the session's own state
// (user, NLS settings, package variables, per-session tables, clock offset).
class Session
{
public:
    enum class OpenMode { Existing, CreateIfMissing };

    // Throws OracleError (ORA-12154 when the file cannot be opened as the database).
    static std::unique_ptr<Session> open(const std::string &path, const std::string &user,
                                         const Server &server,
                                         OpenMode mode = OpenMode::Existing);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const std::string &user() const { return m_user; } // upper case
    const Server &server() const { return m_server; }
    NlsSettings &nls() { return m_nls; }
    const NlsSettings &nls() const { return m_nls; }

    // Moves SYSDATE of this session (tests check clock comparisons with it).
    void setClockOffset(std::chrono::seconds offset) { m_clockOffset = offset; }
    std::chrono::seconds clockOffset() const { return m_clockOffset; }
    std::string sysdate() const; // canonical text, whole seconds

    // Package state of stored routines, by name (e.g. TALMO.PKG_TALMO.EMPRESA).
    Value packageVariable(const std::string &name) const;
    void setPackageVariable(const std::string &name, Value value);

    // Runs one Oracle statement. A SELECT comes back as an open cursor before its first row
    // (rows are fetched as the cursor advances); other statements run to completion and
    // come back as a cursor with no columns. Throws OracleError.
    std::unique_ptr<Cursor> execute(std::string_view oracleSql, const Binds &binds = {});

    // The translation of a statement for these bind types (cached per text and types).
    std::shared_ptr<const oracle::Translation> translate(std::string_view oracleSql,
                                                         const Binds &binds);

    // The SQLite connection, for server-side code (stored routines, database set-up).
    sqlite3 *sqlite() const { return m_db; }

private:
    Session(sqlite3 *db, std::string user, const Server &server);

    void configure();
    std::shared_ptr<const oracle::Translation> cachedTranslation(std::string_view oracleSql,
                                                                 const BindSet &binds);
    void setRole(std::string_view oracleSql);
    void checkRole(const std::string &role, const std::string &password);
    std::int64_t runStatement(const oracle::Translation &translation, const BindSet &binds);
    std::int64_t runDml(const oracle::Translation &translation, const BindSet &binds);
    std::int64_t runBlock(const oracle::Translation &translation, const BindSet &binds);
    void endTransaction(const char *sql);

    sqlite3 *m_db = nullptr;
    std::string m_user;
    const Server &m_server;
    NlsSettings m_nls;
    std::chrono::seconds m_clockOffset{0};
    std::map<std::string, Value> m_packageVariables;
    struct TranslationCache;
    std::unique_ptr<TranslationCache> m_cache;
    // Shared with the statements it lends, which learn from it that the session has closed.
    std::shared_ptr<StatementCache> m_statements;
    bool m_opened = false; // the server's onSessionOpen has run
    friend class Cursor;
};

// The result of one execution. Rows are read one at a time from SQLite.
class Cursor
{
public:
    ~Cursor();
    const std::vector<oracle::ResultColumn> &columns() const;
    // Advances to the next row; false at the end. Throws OracleError.
    bool next();
    // Column values of the current row, typed by the column's Oracle type.
    Value value(int column) const;
    bool isNull(int column) const;
    std::int64_t rowsAffected() const { return m_rowsAffected; }

private:
    friend class Session;
    Cursor() = default;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::int64_t m_rowsAffected = 0;
};

} // namespace platform::db::engine
