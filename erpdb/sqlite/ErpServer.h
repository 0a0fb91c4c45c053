#pragma once

#include "platform/db/engines/sqlite/SqliteServer.h"

namespace erpdb {

// The process's embedded ERP database server: the catalog of the ERP's tables, its stored
// routines, the role password check and the set-up of each new session. Made on first use and
// installed as the engine's default server.
platform::db::sqlite::SqliteServer &server();

} // namespace erpdb
