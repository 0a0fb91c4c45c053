/*
 * Holds small tables of texts in Portuguese, Spanish and English and picks the entry for the
 * user's language. languageIndex() must follow that same order, because it indexes each row
 * directly.
 */
#include "lookup/LookupTexts.h"

#include <array>

namespace lookup {

using platform::i18n::Language;
using platform::i18n::languageIndex;

namespace {

using Texts = std::array<QString, platform::i18n::languageCount>; // pt, es, en

} // namespace

// Searches by the Portuguese title, matching case and accents exactly. "Código" in English gives
// "Code", while a name not in the table, such as "CÓDIGO", comes back unchanged.
QString columnTitle(const QString &fieldName, Language language)
{
    static const Texts titles[] = {
        { QStringLiteral("Descrição"), QStringLiteral("Descripción"),
          QStringLiteral("Description") },
        { QStringLiteral("Código"), QStringLiteral("Código"), QStringLiteral("Code") },
        { QStringLiteral("Razão Social"), QStringLiteral("Razón Social"),
          QStringLiteral("Company Name") },
    };
    for (const Texts &title : titles) {
        if (title[0] == fieldName)
            return title[std::size_t(languageIndex(language))];
    }
    return fieldName;
}

QStringList operatorTitles(Language language)
{
    static const Texts words[] = {
        { QStringLiteral("Iniciado"), QStringLiteral("Empieza"), QStringLiteral("Starts") },
        { QStringLiteral("Finalizado"), QStringLiteral("Termina"), QStringLiteral("Ends") },
        { QStringLiteral("Contendo"), QStringLiteral("Contiene"), QStringLiteral("Contains") },
    };
    // Three translated words come first and six symbols after them, nine entries in every
    // language. ColumnSearchWindow pairs them with its list by position, so an entry must keep the
    // same place in each language.
    QStringList titles;
    for (const Texts &word : words)
        titles << word[std::size_t(languageIndex(language))];
    return titles + QStringList { QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                  QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>") };
}

QString activeStateMissingText(Language language)
{
    static const Texts text = {
        QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
        QStringLiteral("Informe una de las situaciones, \"Activo\" o \"Inactivo\" !"),
        QStringLiteral("Choose one of the states, \"Active\" or \"Inactive\"!"),
    };
    return text[std::size_t(languageIndex(language))];
}

} // namespace lookup
