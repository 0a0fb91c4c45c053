#pragma once

#include "platform/db/engine/Session.h"
#include "platform/db/engine/Statement.h"

#include <memory>

struct sqlite3_value;

namespace platform::db::engine {

// A SELECT's cursor: its translation (for the typed columns) and its running statement,
// which goes back to the session's cache as soon as the last row has been read.
struct Cursor::Impl
{
    // The current row's column; ORA-01002 off a row, ORA-01007 outside the select list,
    // ORA-01012 once the session has closed.
    sqlite3_value *column(int index) const;

    std::shared_ptr<const oracle::Translation> translation;
    std::unique_ptr<Statement> statement; // null after the last row
    const Session &session;
    bool onRow = false;
};

} // namespace platform::db::engine
