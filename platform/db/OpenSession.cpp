#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/Session.h"
#include "platform/db/pg/PgLocation.h"
#include "platform/db/pg/PgSession.h"

namespace platform::db::engine {

namespace {
Session::WaitHandler &theWaitHandler()
{
    static Session::WaitHandler handler;
    return handler;
}
} // namespace

void Session::setWaitHandler(WaitHandler handler)
{
    theWaitHandler() = std::move(handler);
}

const Session::WaitHandler &Session::waitHandler()
{
    return theWaitHandler();
}

bool Session::isServerLocation(std::string_view location)
{
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::string Session::displayLocation(const std::string &location)
{
    return isServerLocation(location) ? pg::PgLocation::shown(location) : location;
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
