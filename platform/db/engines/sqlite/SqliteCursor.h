#pragma once

#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/Statement.h"

#include <memory>

struct sqlite3_value;

namespace platform::db::engine {

// A cursor of the embedded engine: for a SELECT, its translation (for the typed columns) and
// its running statement, which goes back to the session's cache as soon as the last row has
// been read; for another statement, only its row count.
class EmbeddedCursor : public Cursor
{
public:
    explicit EmbeddedCursor(std::int64_t rowsAffected = 0);
    EmbeddedCursor(std::shared_ptr<const oracle::Translation> translation,
                   std::unique_ptr<Statement> statement, const EmbeddedSession &session);

    const std::vector<oracle::ResultColumn> &columns() const override;
    bool next() override;
    Value value(int column) const override;
    bool isNull(int column) const override;

private:
    sqlite3_value *column(int index) const;

    std::shared_ptr<const oracle::Translation> m_translation;
    std::unique_ptr<Statement> m_statement; // null after the last row
    const EmbeddedSession *m_session = nullptr;
    bool m_onRow = false;
};

} // namespace platform::db::engine
