/*
 * Gives each statement a shared translation, found by its text and bind signature or made by the
 * translator and then kept. SET ROLE is recognized before the map is touched and is translated
 * afresh each time.
 */
#include "platform/db/session/TranslationCache.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/session/BindSet.h"

namespace platform::db::session {

using oracle::OracleError;
using oracle::Translation;

TranslationCache::TranslationCache(oracle::Translator translator)
    : m_translator(std::move(translator))
{
}

std::shared_ptr<const Translation> TranslationCache::translate(std::string_view oracleSql,
                                                               const BindSet &binds)
{
    if (oracle::isSetRole(oracleSql))
        return std::make_shared<const Translation>(readSetRole(oracleSql, m_translator));
    std::string key;
    key.reserve(oracleSql.size() + 64);
    // The zero character marks where the text ends and the bind signature begins.
    key.append(oracleSql).append(1, '\0').append(binds.signature());
    if (const auto found = m_entries.find(key); found != m_entries.end())
        return found->second;
    // A translation that throws leaves the map as it was.
    auto translation
        = std::make_shared<const Translation>(m_translator.translate(oracleSql, binds.types()));
    // Dropping entries does not end translations still in use: callers share ownership of them.
    if (m_entries.size() >= Capacity)
        m_entries.clear();
    m_entries.emplace(std::move(key), translation);
    return translation;
}

Translation TranslationCache::readSetRole(std::string_view oracleSql,
                                          const oracle::Translator &translator)
{
    Translation translation;
    try {
        translation = translator.translate(oracleSql, {});
    } catch (const OracleError &error) {
        // The text holds a password: no part of it may reach the message.
        throw OracleError(error.code(), "invalid SET ROLE statement");
    }
    // Whatever else the text translates to is refused, so callers can rely on the kind.
    if (translation.kind != Translation::Kind::SetRole)
        throw OracleError(900, "invalid SQL statement");
    return translation;
}

} // namespace platform::db::session
