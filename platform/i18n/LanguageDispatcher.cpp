/*
 * Passes one active language on to every registered translator. The list holds guarded pointers,
 * so an entry whose translator is gone reads as null and is skipped when switching and counting.
 */
#include "platform/i18n/LanguageDispatcher.h"

#include "platform/i18n/InterfaceLanguage.h"
#include "platform/i18n/WindowTranslator.h"

#include <algorithm>

namespace platform::i18n {

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent)
{
}

void LanguageDispatcher::setActiveLanguage(Language language)
{
    // Both the active and the interface language change before the walk, so a translator
    // registering meanwhile, or window code reacting to it, already meets the new language.
    m_active = language;
    setInterfaceLanguage(language);
    // Walk a copy: a property change runs window code, which may add or destroy translators.
    const auto translators = m_translators;
    for (const QPointer<WindowTranslator> &translator : translators) {
        if (translator)
            translator->setLanguage(language);
    }
    emit activeLanguageChanged(language);
}

int LanguageDispatcher::translatorCount() const
{
    return int(std::count_if(m_translators.begin(), m_translators.end(),
                             [](const QPointer<WindowTranslator> &t) { return !t.isNull(); }));
}

void LanguageDispatcher::registerTranslator(WindowTranslator *translator)
{
    m_translators.emplace_back(translator);
    translator->setLanguage(m_active);
}

void LanguageDispatcher::unregisterTranslator(WindowTranslator *translator)
{
    // Clears entries of vanished translators along with the one leaving.
    std::erase_if(m_translators, [translator](const QPointer<WindowTranslator> &t) {
        return t.isNull() || t.data() == translator;
    });
}

} // namespace platform::i18n
