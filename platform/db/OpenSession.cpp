#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/Session.h"
#include "platform/db/pg/PgSession.h"

namespace platform::db::engine {

bool Session::isServerLocation(std::string_view location)
{
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::string Session::displayLocation(const std::string &location)
{
    if (!isServerLocation(location))
        return location;
    // postgresql://user:password@host/...: the password is what lies between the user's colon
    // and the last @ before the host's path.
    const std::size_t start = location.find("://") + 3;
    const std::size_t path = location.find('/', start);
    const std::size_t at = location.rfind('@', path);
    if (at == std::string::npos || at < start)
        return location;
    const std::size_t colon = location.find(':', start);
    if (colon == std::string::npos || colon > at)
        return location;
    return location.substr(0, colon) + location.substr(at);
}

std::unique_ptr<Session> Session::open(const std::string &location, const std::string &user,
                                       const Server &server, OpenMode mode,
                                       const std::string &password)
{
    if (isServerLocation(location))
        return pg::PgSession::open(location, user, password, server);
    return EmbeddedSession::open(location, user, server, mode);
}

} // namespace platform::db::engine
