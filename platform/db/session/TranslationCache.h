#pragma once

#include "platform/db/oracle/Translation.h"
#include "platform/db/oracle/Translator.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::db::session {

class BindSet;

// A session's translations by statement text and bind types. Dropped all at once when full:
// a session runs a few dozen distinct statements, so reaching the bound means texts built
// with literals. SET ROLE never enters it (its text holds a password).
class TranslationCache
{
public:
    explicit TranslationCache(oracle::Translator translator);

    std::shared_ptr<const oracle::Translation> translate(std::string_view oracleSql,
                                                         const BindSet &binds);

    // The role and password of SET ROLE role IDENTIFIED BY password. Throws OracleError
    // without any part of the text, which holds the password.
    static oracle::Translation readSetRole(std::string_view oracleSql,
                                           const oracle::Translator &translator);

private:
    static constexpr std::size_t Capacity = 1000;

    oracle::Translator m_translator;
    std::unordered_map<std::string, std::shared_ptr<const oracle::Translation>> m_entries;
};

} // namespace platform::db::session
