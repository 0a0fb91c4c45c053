#pragma once

#include "platform/i18n/Language.h"

#include <QString>

namespace platform::i18n {

// Captions and button texts of the standard message dialogs. The installed set is
// process-wide, as the platform's own dialog texts are: a translator carrying these texts
// installs its language's set (WindowTranslator::setTranslatesMessageDialogs). Until then the
// Portuguese set holds, which keeps the English words.
struct MessageDialogTexts
{
    QString warning;
    QString error;
    QString information;
    QString confirm;
    QString yes;
    QString no;
    QString ok;
    QString cancel;
    QString abort;
    QString retry;
    QString ignore;
    QString all;
    QString noToAll;
    QString yesToAll;
    QString help;

    static MessageDialogTexts forLanguage(Language language);

    static const MessageDialogTexts &installed();
    static void install(const MessageDialogTexts &texts);

    bool operator==(const MessageDialogTexts &) const = default;
};

} // namespace platform::i18n
