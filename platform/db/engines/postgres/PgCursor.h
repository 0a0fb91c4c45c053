#pragma once

#include "platform/db/engines/postgres/PgConnection.h"
#include "platform/db/session/Session.h"

#include <deque>
#include <memory>
#include <string>

namespace platform::db::postgres {

// A server engine's cursor. A SELECT reads its rows from a server cursor in batches (a small
// first one, fetched with the cursor's opening, so that a dialog shows its first rows at once,
// then larger ones), keeping one batch at a time; a batch shorter than asked is the last, and
// the server cursor closes with it. Another statement gives only its row count.
class PgCursor : public session::Cursor
{
public:
    explicit PgCursor(std::int64_t rowsAffected = 0);
    // A write that travels with the session's next statement: its count is asked for then.
    PgCursor(std::shared_ptr<PgConnection> connection, PendingCount count);
    // Opens the query on the connection. Throws OracleError.
    PgCursor(std::shared_ptr<PgConnection> connection,
             std::shared_ptr<const oracle::Translation> translation,
             const std::vector<values::Value> &params);
    ~PgCursor() override;

    const std::vector<oracle::ResultColumn> &columns() const override;
    bool next() override;
    values::Value value(int column) const override;
    bool isNull(int column) const override;
    std::int64_t rowsAffected() const override;

private:
    static constexpr int FirstBatch = 200;
    static constexpr int Batch = 2000;

    const char *cell(int column, int &length) const;
    void keep(PgResult batch, int asked);
    void close();

    std::shared_ptr<PgConnection> m_connection;
    std::shared_ptr<const oracle::Translation> m_translation;
    std::string m_name; // empty once closed
    std::deque<PgResult> m_batches; // the front one is being read
    int m_row = -1; // in the front batch
    bool m_onRow = false;
    bool m_failed = false;
    PendingCount m_pendingCount;
};

} // namespace platform::db::postgres
