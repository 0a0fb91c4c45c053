#include "platform/db/engine/Server.h"

namespace platform::db::engine {

namespace {
Server *g_defaultServer = nullptr;
}

void Server::addFunction(oracle::RoutineDef definition, NativeFunction function)
{
    m_functions.emplace_back(definition.qualifiedName(), std::move(function));
    m_catalog.addRoutine(std::move(definition));
}

void Server::addProcedure(oracle::RoutineDef definition, NativeProcedure procedure)
{
    definition.procedure = true;
    m_procedures.emplace_back(definition.qualifiedName(), std::move(procedure));
    m_catalog.addRoutine(std::move(definition));
}

const NativeFunction *Server::function(const oracle::RoutineDef &definition) const
{
    const std::string name = definition.qualifiedName();
    for (const auto &[qualified, function] : m_functions)
        if (qualified == name)
            return &function;
    return nullptr;
}

const NativeProcedure *Server::procedure(const oracle::RoutineDef &definition) const
{
    const std::string name = definition.qualifiedName();
    for (const auto &[qualified, procedure] : m_procedures)
        if (qualified == name)
            return &procedure;
    return nullptr;
}

void Server::setDefault(Server *server)
{
    g_defaultServer = server;
}

Server *Server::defaultServer()
{
    return g_defaultServer;
}

} // namespace platform::db::engine
