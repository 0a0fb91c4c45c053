#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/engines/sqlite/SqliteSession.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace server_test {
class ServerTestDatabase;
}

namespace acceptance {

// A typed parameter value, as the module binds them.
struct Bind
{
    QString name;
    platform::db::FieldType type;
    platform::db::Variant value;

    static Bind number(const QString &name, double value);
    static Bind text(const QString &name, const QString &value);
    static Bind date(const QString &name, const QDate &value);
};

// Rows as text: numbers in their shortest form with '.', dates YYYY-MM-DD (with the time when
// it is not midnight), NULL as "NULL".
using Row = QStringList;
using Rows = std::vector<Row>;

// The ERP database built from its schema plus the hand-checked fixture script, a session on it
// as user TALMO, and (unless the test brings its own database object) the alias Data_Base
// adopting that session. The database is a file of the embedded engine, or a database of
// the test cluster when the suite runs on the server engine (TALMO_TEST_ENGINE=server).
class ErpFixture
{
public:
    enum class Alias { Adopt, None };
    explicit ErpFixture(Alias alias = Alias::Adopt, const std::string &user = "TALMO");
    ~ErpFixture();

    platform::db::session::Session &session() { return *m_session; }
    // The embedded engine's session, for tests that work on its file (SQLite's own calls);
    // throws std::logic_error on the server engine.
    platform::db::sqlite::SqliteSession &embeddedSession();
    const std::string &path() const { return m_path; } // the file, or the server URI

    // Opens a query with the text and binds; returns its column names and rows.
    Rows select(const QString &sql, const std::vector<Bind> &binds = {},
                QStringList *columns = nullptr);
    void execute(const QString &sql, const std::vector<Bind> &binds = {});
    void runScript(const QString &script);

    // A statement text kept in the source tree (path relative to it), without its final
    // line break.
    static QString sourceText(const QString &relativePath);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<server_test::ServerTestDatabase> m_serverDatabase;
    std::string m_path;
    std::unique_ptr<platform::db::session::Session> m_session;
    std::unique_ptr<platform::db::Database> m_database;
};

QString textOf(const platform::db::Variant &value, platform::db::FieldType type);

} // namespace acceptance
