#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/Session.h"
#include "platform/db/pg/PgSession.h"

namespace platform::db::engine {

bool Session::isServerLocation(std::string_view location)
{
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<Session> Session::open(const std::string &location, const std::string &user,
                                       const Server &server, OpenMode mode)
{
    if (isServerLocation(location))
        return pg::PgSession::open(location, user, server);
    return EmbeddedSession::open(location, user, server, mode);
}

} // namespace platform::db::engine
