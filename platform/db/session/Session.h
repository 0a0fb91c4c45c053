#pragma once

#include "platform/db/oracle/Translation.h"
#include "platform/db/values/Value.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db::session {

// The seam speaks in Oracle's values.
using values::Value;

struct Bind
{
    std::string name; // without the colon; matched without regard to case
    Value value;
};
using Binds = std::vector<Bind>;

// The result of one execution: a SELECT's rows, read one at a time as it advances, or the
// row count of another statement. Every engine gives the same columns, types and errors.
class Cursor
{
public:
    virtual ~Cursor() = default;
    virtual const std::vector<oracle::ResultColumn> &columns() const = 0;
    // Advances to the next row; false at the end. Throws OracleError.
    virtual bool next() = 0;
    // Column values of the current row, typed by the column's Oracle type. ORA-01002 off a
    // row, ORA-01007 outside the select list, ORA-01012 once the session has closed.
    virtual Value value(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    // The rows a statement other than a SELECT changed. An engine may send such a statement
    // on with the next one that needs an answer; asking for its count then waits for it.
    // Throws OracleError.
    virtual std::int64_t rowsAffected() const { return m_rowsAffected; }

protected:
    std::int64_t m_rowsAffected = 0;
};

// What a session has sent to its database so far: statements (every command the database
// received, a batch of fetched rows included) and round trips (the times the session waited for
// the database's answer, which cross the network on the server; a file has none).
struct Traffic
{
    std::uint64_t statements = 0;
    std::uint64_t roundTrips = 0;
    std::uint64_t fetches = 0; // the statements that fetched a batch of rows

    // What was sent between an earlier count and this one.
    Traffic operator-(const Traffic &earlier) const
    {
        return { statements - earlier.statements, roundTrips - earlier.roundTrips,
                 fetches - earlier.fetches };
    }
    Traffic operator+(const Traffic &more) const
    {
        return { statements + more.statements, roundTrips + more.roundTrips,
                 fetches + more.fetches };
    }
};

// One Oracle session, on whichever engine answers it: the embedded one over a database file
// or a database server. Code above the data layer sees only this; openSession (OpenSession.h)
// picks the engine.
class Session
{
public:
    enum class OpenMode { Existing, CreateIfMissing };

    virtual ~Session() = default;
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    virtual const std::string &user() const = 0; // upper case

    // Moves SYSDATE of this session (tests check clock comparisons with it).
    virtual void setClockOffset(std::chrono::seconds offset) = 0;

    // Runs one Oracle statement. A SELECT comes back as an open cursor before its first row
    // (rows are fetched as the cursor advances); other statements run to completion and
    // come back as a cursor with no columns. Throws OracleError.
    virtual std::unique_ptr<Cursor> execute(std::string_view oracleSql, const Binds &binds = {})
        = 0;

    virtual Traffic traffic() const = 0;

    // Called now and then, with the session and the time waited so far, while a statement
    // waits for the database's answer: a window keeps painting through it, and may stop the
    // statement with interrupt(). One for the process; none by default.
    using WaitHandler = std::function<void(Session &, std::chrono::milliseconds waited)>;
    static void setWaitHandler(WaitHandler handler);
    static const WaitHandler &waitHandler();
    // From the wait handler: stops the statement under way, which fails with ORA-01013.
    virtual void interrupt() = 0;

protected:
    Session() = default;
};

} // namespace platform::db::session
