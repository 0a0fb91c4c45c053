/*
 * Builds the dialog texts for each language and holds the one set in force for the process.
 * Installing assigns over that single object, so a reference obtained earlier from installed()
 * shows the new texts too.
 */
#include "platform/i18n/MessageDialogTexts.h"

namespace platform::i18n {

namespace {

// The Portuguese set keeps the English words: the ERP's users know the dialogs that way.
MessageDialogTexts portugueseTexts()
{
    // The values fill the struct by position, so their order must follow its field declarations; a
    // swapped pair would compile and mislabel buttons.
    return { "Warning", "Error", "Information", "Confirm",     "&Yes",
             "&No",     "OK",    "Cancel",      "&Abort",      "&Retry",
             "&Ignore", "&All",  "N&o to All",  "Yes to &All", "&Help" };
}

MessageDialogTexts spanishTexts()
{
    return { QStringLiteral("Advertencia"),
             QStringLiteral("Error"),
             QStringLiteral("Información"),
             QStringLiteral("Confirmar"),
             QStringLiteral("&Sí"),
             QStringLiteral("&No"),
             QStringLiteral("OK"),
             QStringLiteral("Cancelar"),
             QStringLiteral("&Abortar"),
             QStringLiteral("&Reintente"),
             QStringLiteral("&Pasar por alto"),
             QStringLiteral("&Todo"),
             QStringLiteral("N&o a todo"),
             QStringLiteral("Sí &a todo"),
             QStringLiteral("&Ayudar") };
}

MessageDialogTexts englishTexts()
{
    // English and Portuguese sets therefore compare equal.
    return portugueseTexts();
}

MessageDialogTexts &installedTexts()
{
    // Created on first use with the Portuguese set, so reading before any install still gives
    // complete texts.
    static MessageDialogTexts texts = portugueseTexts();
    return texts;
}

} // namespace

MessageDialogTexts MessageDialogTexts::forLanguage(Language language)
{
    switch (language) {
    case Language::Portuguese:
        return portugueseTexts();
    case Language::Spanish:
        return spanishTexts();
    case Language::English:
        return englishTexts();
    }
    // Reached only by a value outside the enumeration, which gets the Portuguese set.
    return portugueseTexts();
}

const MessageDialogTexts &MessageDialogTexts::installed()
{
    return installedTexts();
}

void MessageDialogTexts::install(const MessageDialogTexts &texts)
{
    installedTexts() = texts;
}

} // namespace platform::i18n
