/*
 * Picks the notice, in the user's language, that asks for a window of the released report module
 * to be closed.
 */
#include "framework/ModuleReleased.h"

namespace framework {

QString moduleReleasedText(platform::i18n::Language language)
{
    switch (language) {
    case platform::i18n::Language::Spanish:
        return QStringLiteral("El módulo de informes ya fue liberado por el sistema. "
                              "Cierre esta ventana.");
    case platform::i18n::Language::English:
        return QStringLiteral("The report module has already been released by the system. "
                              "Close this window.");
    case platform::i18n::Language::Portuguese:
        break;
    }
    // Portuguese leaves the switch to arrive here, so it also answers for a language value without
    // a case.
    return QStringLiteral("O módulo de relatórios já foi liberado pelo sistema. "
                          "Feche esta janela.");
}

} // namespace framework
