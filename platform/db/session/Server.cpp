#include "platform/db/session/Server.h"

namespace platform::db::session {

namespace {
Server *g_defaultServer = nullptr;
}

Server::~Server() = default;

void Server::setDefault(Server *server)
{
    g_defaultServer = server;
}

Server *Server::defaultServer()
{
    return g_defaultServer;
}

} // namespace platform::db::session
