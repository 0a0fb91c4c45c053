#pragma once

#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/SqliteStatement.h"

#include <memory>

struct sqlite3_value;

namespace platform::db::sqlite {

// A cursor of the embedded engine: for a SELECT, its translation (for the typed columns) and
// its running statement, which goes back to the session's cache as soon as the last row has
// been read; for another statement, only its row count.
class SqliteCursor : public Cursor
{
public:
    explicit SqliteCursor(std::int64_t rowsAffected = 0);
    SqliteCursor(std::shared_ptr<const oracle::Translation> translation,
                 std::unique_ptr<SqliteStatement> statement, const SqliteSession &session);

    const std::vector<oracle::ResultColumn> &columns() const override;
    bool next() override;
    Value value(int column) const override;
    bool isNull(int column) const override;

private:
    sqlite3_value *column(int index) const;

    std::shared_ptr<const oracle::Translation> m_translation;
    std::unique_ptr<SqliteStatement> m_statement; // null after the last row
    const SqliteSession *m_session = nullptr;
    bool m_onRow = false;
};

} // namespace platform::db::sqlite
