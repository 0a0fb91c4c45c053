/*
 * Turns host numbers into languages and languages into their English names.
 */
#include "platform/i18n/Language.h"

namespace platform::i18n {

Language languageFromNumber(int n)
{
    // The cast below needs this check: 0 and 4 both give Portuguese, while 2 gives Spanish.
    if (n < 1 || n > languageCount)
        return Language::Portuguese;
    return static_cast<Language>(n);
}

QString languageName(Language language)
{
    switch (language) {
    case Language::Portuguese:
        return QStringLiteral("Portuguese");
    case Language::Spanish:
        return QStringLiteral("Spanish");
    case Language::English:
        return QStringLiteral("English");
    }
    return {};
}

} // namespace platform::i18n
