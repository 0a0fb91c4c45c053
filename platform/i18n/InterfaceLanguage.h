#pragma once

#include "platform/i18n/Language.h"

#include <QLocale>
#include <QString>

#include <array>

namespace platform::i18n {

// The language the user reads, for texts that no window translator owns: Qt's own dialogs
// and key names (its translation catalogue for the language, loaded from Qt's translations
// folder), the calendar's month and day names, and the module's conversion messages.
// Portuguese until the language dispatcher selects another.
Language interfaceLanguage();
void setInterfaceLanguage(Language language);

// Of texts in Portuguese, Spanish and English, the one in the interface language.
const QString &inInterfaceLanguage(const std::array<QString, languageCount> &texts);

// The locale whose names a calendar shows in the language (Brazilian Portuguese, Spanish,
// English); numbers and dates keep the workstation's format settings.
QLocale interfaceLocale();

} // namespace platform::i18n
