/*
 * Chooses the engine for a login from the form of the location, and hides a URI's password for
 * display. Both decisions rest on isServerLocation(), so a location is opened and shown by the
 * same rule.
 */
#include "platform/db/OpenSession.h"

#include "platform/db/engines/postgres/PgLocation.h"
#include "platform/db/engines/postgres/PgSession.h"
#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/oracle/OracleError.h"

namespace platform::db {

bool isServerLocation(std::string_view location)
{
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::string displayLocation(const std::string &location)
{
    return isServerLocation(location) ? postgres::PgLocation::shown(location) : location;
}

std::unique_ptr<session::Session> openSession(const std::string &location, const std::string &user,
                                              const session::Server &server,
                                              session::Session::OpenMode mode,
                                              const std::string &password)
{
    if (isServerLocation(location))
        return postgres::PgSession::open(location, user, password, server);
    // Only a file needs the embedded engine's definition. The cast gives null for another kind of
    // server, which ends in the exception below.
    const auto *embedded = dynamic_cast<const sqlite::SqliteServer *>(&server);
    if (!embedded)
        throw oracle::OracleError(12154,
                                  "TNS:could not resolve the connect identifier "
                                  "specified (no embedded database for a file)");
    return sqlite::SqliteSession::open(location, user, *embedded, mode);
}

} // namespace platform::db
