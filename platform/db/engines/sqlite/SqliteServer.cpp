/*
 * Keeps each stored routine's native code under its qualified name and enters its definition in
 * the catalog. Lookups scan in order of registration, so the first of two routines with the same
 * name is the one found.
 */
#include "platform/db/engines/sqlite/SqliteServer.h"

namespace platform::db::sqlite {

void SqliteServer::addFunction(oracle::RoutineDef definition, NativeFunction function)
{
    // The name is taken before the definition is moved into the catalog.
    m_functions.emplace_back(definition.qualifiedName(), std::move(function));
    catalog().addRoutine(std::move(definition));
}

void SqliteServer::addProcedure(oracle::RoutineDef definition, NativeProcedure procedure)
{
    definition.procedure = true;
    m_procedures.emplace_back(definition.qualifiedName(), std::move(procedure));
    catalog().addRoutine(std::move(definition));
}

// The pointer leads into the vector, so adding another function may invalidate it; null means none
// is registered.
const NativeFunction *SqliteServer::function(const oracle::RoutineDef &definition) const
{
    const std::string name = definition.qualifiedName();
    for (const auto &[qualified, function] : m_functions)
        if (qualified == name)
            return &function;
    return nullptr;
}

const NativeProcedure *SqliteServer::procedure(const oracle::RoutineDef &definition) const
{
    const std::string name = definition.qualifiedName();
    for (const auto &[qualified, procedure] : m_procedures)
        if (qualified == name)
            return &procedure;
    return nullptr;
}

} // namespace platform::db::sqlite
