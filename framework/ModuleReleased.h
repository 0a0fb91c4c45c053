#pragma once

#include "platform/i18n/Language.h"

#include <QString>

namespace framework {

// What a module window or export answers once the host released the module (LibExit) while
// the window stayed open: its lookups and the database they reach are gone.
QString moduleReleasedText(platform::i18n::Language language);

} // namespace framework
