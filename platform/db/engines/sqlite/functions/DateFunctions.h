#pragma once

struct sqlite3;

namespace platform::db::sqlite {

class SqliteSession;

// ora_to_date, ora_date_to_char, ora_round_date, ora_trunc_date and ora_sysdate
// (oracle/RuntimeFunctions.h) on the session's connection.
void registerDateFunctions(sqlite3 *db, const SqliteSession &session);

} // namespace platform::db::sqlite
