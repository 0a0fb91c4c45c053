#include "erpdb/sqlite/CreateDatabase.h"

#include "erpdb/RolePassword.h"
#include "erpdb/sqlite/ErpServer.h"
#include "erpdb/sqlite/Schema.h"
#include "erpdb/sqlite/SqliteDemoSink.h"
#include "platform/core/Error.h"
#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/SqliteSession.h"

#include <sqlite3.h>

#include <filesystem>

namespace erpdb {

using platform::db::sqlite::SqliteSession;

namespace {

void execute(sqlite3 *db, const std::string &sql)
{
    platform::db::sqlite::checkSqlite(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
}

// The value of a pragma, to put back after the bulk load.
std::string pragma(sqlite3 *db, const char *name)
{
    std::string value;
    const auto keep = [](void *out, int, char **values, char **) {
        *static_cast<std::string *>(out) = values[0] ? values[0] : "";
        return 0;
    };
    platform::db::sqlite::checkSqlite(
        db, sqlite3_exec(db, (std::string("PRAGMA ") + name).c_str(), keep, &value, nullptr));
    return value;
}

// Sessions on a file never take the role with its password (only the module's own login
// would), so a password nobody configured is not written into the user's settings: the file
// keeps the digest of a generated one.
std::string rolePasswordOfFile(const DatabaseSetup &setup, CreatedDatabase &created)
{
    if (!setup.rolePassword.empty())
        return setup.rolePassword;
    if (std::optional<std::string> configured = RolePassword::configuredSetting())
        return *configured;
    created.rolePasswordGenerated = true;
    return RolePassword::generate();
}

void fill(sqlite3 *db, const DatabaseSetup &setup, CreatedDatabase &created)
{
    // A half-written file is removed anyway: no journal, no syncing while it is filled; the
    // session's own settings come back at the end.
    const std::string journal = pragma(db, "journal_mode");
    const std::string synchronous = pragma(db, "synchronous");
    // Written once and read once: a plain 64 MiB cache, not the session's memory map.
    execute(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA mmap_size = 0; "
                "PRAGMA cache_size = -65536");
    execute(db, "BEGIN");
    Schema::create(db);
    RolePassword::store(db, RolePassword::Role, rolePasswordOfFile(setup, created));
    if (setup.demo) {
        SqliteDemoSink sink(db);
        DemoData(sink, *setup.demo).generate(setup.progress);
    }
    Schema::createIndexes(db);
    execute(db, "COMMIT");
    execute(db, "ANALYZE");
    execute(db, "PRAGMA journal_mode = " + journal + "; PRAGMA synchronous = " + synchronous);
}

void removeFiles(const std::string &path)
{
    std::error_code ignored;
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(path + suffix, ignored);
}

} // namespace

CreatedDatabase createDatabase(const std::string &path, const DatabaseSetup &setup)
{
    CreatedDatabase created;
    if (std::filesystem::exists(path))
        throw platform::Error("The database file " + path + " already exists");
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder))
        throw platform::Error("The folder " + folder.string() + " does not exist");
    try {
        const std::unique_ptr<SqliteSession> session = SqliteSession::open(
            path, "TALMO", server(), SqliteSession::OpenMode::CreateIfMissing);
        fill(session->sqlite(), setup, created);
    } catch (...) {
        removeFiles(path);
        throw;
    }
    return created;
}

} // namespace erpdb
