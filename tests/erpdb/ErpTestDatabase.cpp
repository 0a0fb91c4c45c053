/*
 * Builds the database file in the temporary folder, opens the session that the helpers share, and
 * turns failed lookups into exceptions so that a test can't go on with a missing result.
 */
#include "ErpTestDatabase.h"

#include "erpdb/sqlite/CreateDatabase.h"
#include "erpdb/sqlite/ErpServer.h"

#include <sqlite3.h>

#include <stdexcept>

namespace erpdb_tests {

using platform::db::session::Binds;
using platform::db::sqlite::SqliteSession;
using platform::db::values::Value;

ErpTestDatabase::ErpTestDatabase(std::optional<erpdb::DemoData::Options> demo)
    : m_path(m_dir.filePath(QStringLiteral("erp.db")).toStdString())
{
    // The file must be created before openSession(), which opens it by the same path.
    erpdb::DatabaseSetup setup;
    setup.rolePassword = RolePassword;
    setup.demo = demo;
    erpdb::createDatabase(m_path, setup);
    m_session = openSession();
}

// Members go in reverse order, so the session is released before m_dir removes the folder with the
// file.
ErpTestDatabase::~ErpTestDatabase() = default;

std::unique_ptr<SqliteSession> ErpTestDatabase::openSession(const std::string &user)
{
    return SqliteSession::open(m_path, user, erpdb::server());
}

void ErpTestDatabase::execute(const std::string &sql, const Binds &binds)
{
    m_session->execute(sql, binds);
}

Value ErpTestDatabase::scalar(const std::string &sql, const Binds &binds)
{
    const auto cursor = m_session->execute(sql, binds);
    if (!cursor->next())
        throw std::runtime_error("no row from: " + sql);
    return cursor->value(0);
}

std::int64_t ErpTestDatabase::count(const std::string &sqliteSql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_session->sqlite(), sqliteSql.c_str(), -1, &statement, nullptr)
        != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_session->sqlite()));
    // A statement that yields no row gives -1, which no COUNT(*) can return, so a check for 0
    // fails instead of passing by accident.
    const std::int64_t result
        = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return result;
}

} // namespace erpdb_tests
