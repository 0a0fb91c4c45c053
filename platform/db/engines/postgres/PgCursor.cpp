/*
 * Serves three kinds of result: a plain row count, the count of a write still waiting to travel,
 * and a query read in batches from a server cursor. Opening and fetching both hand their rows to
 * keep(), which queues them and closes the server cursor after a short batch. next() walks the
 * front batch and fetches when it is used up; cell() reads the row where next() stopped. An empty
 * m_name means that no server cursor is left to fetch from.
 */
#include "platform/db/engines/postgres/PgCursor.h"

#include "platform/db/engines/postgres/PgErrors.h"
#include "platform/db/engines/postgres/PgValues.h"

#include <libpq-fe.h>

#include <utility>

namespace platform::db::postgres {

using oracle::OracleError;

PgCursor::PgCursor(std::int64_t rowsAffected)
{
    m_rowsAffected = rowsAffected;
}

PgCursor::PgCursor(std::shared_ptr<PgConnection> connection,
                   std::shared_ptr<const oracle::Translation> translation,
                   const std::vector<values::Value> &params)
    : m_connection(std::move(connection))
    , m_translation(std::move(translation))
{
    PgConnection::OpenedCursor opened
        = m_connection->openCursor(m_translation->sql, params, FirstBatch);
    m_name = std::move(opened.name);
    keep(std::move(opened.firstRows), FirstBatch);
}

PgCursor::PgCursor(std::shared_ptr<PgConnection> connection, PendingCount count)
    : m_connection(std::move(connection))
    , m_pendingCount(std::move(count))
{
}

std::int64_t PgCursor::rowsAffected() const
{
    if (!m_pendingCount)
        return m_rowsAffected;
    // The count has not arrived yet, so the waiting writes are sent now; this can throw the error
    // of one of them.
    if (!*m_pendingCount)
        m_connection->flush();
    return m_pendingCount->value_or(0);
}

// A batch with fewer rows than asked for ends the result: the server cursor closes at once.
void PgCursor::keep(PgResult batch, int asked)
{
    // An empty batch is not queued, so a queued one has at least one row. If exactly 200 rows come
    // for the 200 asked, the cursor stays open, and the next fetch brings 0 rows and closes it.
    const int rows = PQntuples(batch.get());
    if (rows > 0)
        m_batches.push_back(std::move(batch));
    if (rows < asked)
        close();
}

PgCursor::~PgCursor()
{
    // A destructor cannot report: a connection that fails here fails again, loudly, on the
    // session's next statement.
    try {
        close();
    } catch (const std::exception &) {
    }
}

void PgCursor::close()
{
    if (m_name.empty())
        return;
    // The name is cleared before the CLOSE, so a close that throws is not tried again by the
    // destructor.
    const std::string name = std::exchange(m_name, std::string());
    // A cursor whose fetch failed is gone with it.
    if (m_connection->isConnected() && !m_failed)
        m_connection->closeCursor(name);
}

const std::vector<oracle::ResultColumn> &PgCursor::columns() const
{
    static const std::vector<oracle::ResultColumn> none;
    return m_translation ? m_translation->columns : none;
}

bool PgCursor::next()
{
    m_onRow = false;
    if (!m_translation)
        return false;
    // m_row is -1 before a batch's first row, so the first step lands on row 0.
    if (!m_batches.empty() && m_row + 1 < PQntuples(m_batches.front().get())) {
        ++m_row;
        m_onRow = true;
        return true;
    }
    if (!m_batches.empty()) {
        m_batches.pop_front();
        m_row = -1;
        if (!m_batches.empty())
            return next();
    }
    if (m_name.empty())
        return false;
    if (!m_connection->isConnected())
        throw PgErrors::notConnected();
    PgResult batch;
    try {
        batch = m_connection->fetch(m_name, Batch);
    } catch (...) {
        // Marked before close(), which then forgets the name without sending a CLOSE; later calls
        // of next() return false.
        m_failed = true;
        close();
        throw;
    }
    keep(std::move(batch), Batch);
    return !m_batches.empty() && next();
}

const char *PgCursor::cell(int column, int &length) const
{
    if (!m_onRow || m_batches.empty())
        throw OracleError(1002, "fetch out of sequence");
    const pg_result *batch = m_batches.front().get();
    if (column < 0 || column >= PQnfields(batch))
        throw OracleError(1007, "variable not in select list");
    // NULL comes back as a null pointer with length untouched. Other text belongs to the front
    // batch and lasts until next() drops it.
    if (PQgetisnull(batch, m_row, column))
        return nullptr;
    length = PQgetlength(batch, m_row, column);
    return PQgetvalue(batch, m_row, column);
}

values::Value PgCursor::value(int column) const
{
    int length = 0;
    const char *text = cell(column, length);
    const auto &resultColumns = m_translation->columns;
    const oracle::DataType type = std::size_t(column) < resultColumns.size()
        ? resultColumns[std::size_t(column)].type
        : oracle::DataType::Unknown;
    if (!text)
        return values::Value::null(type);
    return valueOfText(text, length, type);
}

bool PgCursor::isNull(int column) const
{
    int length = 0;
    const char *text = cell(column, length);
    // Empty text counts as NULL, as in Oracle.
    return !text || length == 0;
}

} // namespace platform::db::postgres
