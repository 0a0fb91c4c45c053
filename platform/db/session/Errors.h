#pragma once

#include "platform/db/oracle/OracleError.h"

namespace platform::db {

// Every engine reports a database's failure as Oracle does: an OracleError with Oracle's code
// and wording. Code above the data-access layer catches it from here.
using oracle::OracleError;

// The Oracle codes that code tells apart, by name. Engines raise many more, each with its own
// text; these are the ones a caller acts on.
namespace ora {
enum Code : int {
    InvalidNumber = 1722,
    EndOfFileOnChannel = 3113, // the connection was lost under a statement
    NotConnected = 3114,
    LostContact = 3135,
    CouldNotResolveIdentifier = 12154, // no such database (a file that is not there)
    ConnectTimeout = 12170,
    NoListener = 12541,
};

// Whether the code says the session's connection to its database was lost.
constexpr bool isConnectionLoss(int code) noexcept
{
    return code == EndOfFileOnChannel || code == NotConnected || code == LostContact;
}
} // namespace ora

} // namespace platform::db
