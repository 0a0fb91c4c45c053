#pragma once

struct sqlite3;

namespace platform::db::sqlite {

class SqliteSession;

// ora_to_number, ora_number_to_char, ora_div, ora_round, ora_trunc and the ora_sum aggregate
// (oracle/RuntimeFunctions.h) on the session's connection.
void registerNumberFunctions(sqlite3 *db, const SqliteSession &session);

} // namespace platform::db::sqlite
