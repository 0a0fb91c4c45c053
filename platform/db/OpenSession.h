#pragma once

#include "platform/db/session/Session.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::db {

namespace session {
class Server;
}

// The engine chosen by the location: a postgresql:// or postgres:// URI is the server,
// anything else a database file of the embedded engine, answered with the routines of the
// given server definition (which must then be the embedded engine's, sqlite::SqliteServer).
// The user logs in as given (a user in a URI gives way to it); a password given here wins
// over the server's other sources of it (the URI, PGPASSWORD, ~/.pgpass), and a file has
// none. Throws OracleError when the session cannot be opened.
std::unique_ptr<session::Session>
openSession(const std::string &location, const std::string &user, const session::Server &server,
            session::Session::OpenMode mode = session::Session::OpenMode::Existing,
            const std::string &password = {});

bool isServerLocation(std::string_view location);
// The location as it may be shown: a URI without the password it may hold.
std::string displayLocation(const std::string &location);

} // namespace platform::db
