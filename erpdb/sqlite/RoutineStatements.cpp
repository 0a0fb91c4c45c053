/*
 * Keeps one statement cache per SQLite connection in a process-wide map, guarded by a mutex.
 */
#include "erpdb/sqlite/RoutineStatements.h"

#include "platform/db/engines/sqlite/StatementCache.h"

#include <map>
#include <mutex>

namespace erpdb {

using platform::db::sqlite::StatementCache;

namespace {

struct Registry
{
    std::mutex mutex;
    std::map<sqlite3 *, std::shared_ptr<StatementCache>> caches;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

std::shared_ptr<StatementCache> RoutineStatements::of(sqlite3 *db)
{
    Registry &r = registry();
    const std::lock_guard lock(r.mutex);
    // operator[] inserts an empty pointer for a new connection, filled just below.
    std::shared_ptr<StatementCache> &cache = r.caches[db];
    if (!cache)
        cache = std::make_shared<StatementCache>(db);
    return cache;
}

void RoutineStatements::release(sqlite3 *db)
{
    Registry &r = registry();
    const std::lock_guard lock(r.mutex);
    // Without this, a later connection at the same address would inherit the old statements.
    r.caches.erase(db);
}

} // namespace erpdb
