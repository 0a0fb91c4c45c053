#pragma once

#include <sqlite3.h>

namespace platform::db::engine {

class EmbeddedSession;

// GREATEST and LEAST as the runtime functions ora_greatest and ora_least.
void registerGreatestLeastFunctions(sqlite3 *db, const EmbeddedSession &session);

} // namespace platform::db::engine
