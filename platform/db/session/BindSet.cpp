#include "platform/db/session/BindSet.h"

#include "platform/db/oracle/OracleError.h"

#include <cctype>

namespace platform::db::session {

namespace {

std::string upperCase(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

BindSet::BindSet(const Binds &binds)
{
    for (const Bind &bind : binds)
        m_values[upperCase(bind.name)] = &bind.value;
}

oracle::BindTypes BindSet::types() const
{
    oracle::BindTypes types;
    for (const auto &[name, value] : m_values)
        types.emplace(name, value->type);
    return types;
}

std::string BindSet::signature() const
{
    std::string signature;
    for (const auto &[name, value] : m_values) {
        signature += name;
        signature += '=';
        signature += static_cast<char>('0' + static_cast<int>(value->type));
        signature += ';';
    }
    return signature;
}

const Value &BindSet::value(const std::string &name) const
{
    const auto found = m_values.find(upperCase(name));
    if (found == m_values.end())
        throw oracle::OracleError(1008, "not all variables bound");
    return *found->second;
}

} // namespace platform::db::session
