#pragma once

namespace platform::db::oracle {

// The SQL an Oracle statement is translated into: the embedded engine's SQLite, or the
// server engine's PostgreSQL. The parse and the analysis are the same for both; the names
// of stored objects and the printer differ.
enum class Dialect { Sqlite, Postgres };

} // namespace platform::db::oracle
