#pragma once

#include "platform/i18n/Language.h"

#include <QLocale>

namespace platform::i18n {

// The language the user reads, for texts that no window translator owns: Qt's own dialogs
// and key names (its translation catalogue for the language, loaded from Qt's translations
// folder), the calendar's month and day names, and the module's conversion messages.
// Portuguese until the language dispatcher selects another.
Language interfaceLanguage();
void setInterfaceLanguage(Language language);

// The locale whose names a calendar shows in the language (Brazilian Portuguese, Spanish,
// English); numbers and dates keep the workstation's format settings.
QLocale interfaceLocale();

} // namespace platform::i18n
