#pragma once

struct sqlite3;

namespace platform::db::sqlite {

class SqliteSession;

// ora_upper, ora_lower, ora_concat, ora_substr, ora_length, ora_user and ora_regexp_like
// (oracle/RuntimeFunctions.h) on the session's connection.
void registerTextFunctions(sqlite3 *db, const SqliteSession &session);

} // namespace platform::db::sqlite
