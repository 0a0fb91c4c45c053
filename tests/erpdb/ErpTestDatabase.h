#pragma once

#include "erpdb/DemoData.h"
#include "platform/db/engines/sqlite/SqliteSession.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace erpdb_tests {

// A fresh ERP database file in a temporary folder (with demo data when asked), and a session
// on it as TALMO. Statements go through the engine in the Oracle dialect, as the system sends
// them; count() reads the storage tables directly, for checks the dialect does not need.
class ErpTestDatabase
{
public:
    static constexpr const char *RolePassword = "TESTROLE0PASSWORD000000000001";

    explicit ErpTestDatabase(std::optional<erpdb::DemoData::Options> demo = std::nullopt);
    ~ErpTestDatabase();

    const std::string &path() const { return m_path; }
    platform::db::sqlite::SqliteSession &session() { return *m_session; }
    std::unique_ptr<platform::db::sqlite::SqliteSession> openSession(const std::string &user
                                                                     = "TALMO");

    void execute(const std::string &sql, const platform::db::session::Binds &binds = {});
    // The first column of the first row.
    platform::db::values::Value scalar(const std::string &sql,
                                       const platform::db::session::Binds &binds = {});
    // SELECT COUNT(*) ... in SQLite's own dialect on the storage tables.
    std::int64_t count(const std::string &sqliteSql);

private:
    QTemporaryDir m_dir;
    std::string m_path;
    std::unique_ptr<platform::db::sqlite::SqliteSession> m_session;
};

} // namespace erpdb_tests
