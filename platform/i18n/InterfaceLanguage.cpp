/*
 * Holds the process's interface language and keeps Qt's own translations in step with it. Setting
 * a language records it, passes its index to the conversion messages, then swaps the installed
 * pair of translators. Locale and text lookups read the recorded value at each call, so nothing
 * here announces a change to texts already fetched.
 */
#include "platform/i18n/InterfaceLanguage.h"

#include "platform/core/ConversionMessages.h"
#include "platform/i18n/QtCatalogueGaps.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform::i18n {

namespace {

Language current = Language::Portuguese;

// Qt's catalogue for the language ("qtbase_pt_BR"); English is Qt's own.
QString qtCatalogue(Language language)
{
    switch (language) {
    case Language::Portuguese:
        return QStringLiteral("qtbase_pt_BR");
    case Language::Spanish:
        return QStringLiteral("qtbase_es");
    case Language::English:
        break;
    }
    return {};
}

// One catalogue and its gaps installed at a time; the application takes them out when it is
// destroyed.
QTranslator *installedCatalogue = nullptr;
QTranslator *installedGaps = nullptr;

// Takes the pointer by reference so that it ends up null and a second call does nothing.
void uninstall(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

void installQtCatalogue(Language language)
{
    // Translators need an application object. A language set before one exists still governs
    // locale and texts, but Qt's catalogue waits for the next call.
    if (!QCoreApplication::instance())
        return;
    uninstall(installedCatalogue);
    uninstall(installedGaps);
    // Qt asks the translator installed last first, so the catalogue's own text wins and the gaps
    // answer only what it lacks.
    installedGaps = new QtCatalogueGaps(language);
    QCoreApplication::installTranslator(installedGaps);
    const QString catalogue = qtCatalogue(language);
    if (catalogue.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // Without Qt's translations installed the texts stay English, as before.
    if (!translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // Ownership passes to the global pointer only after a successful load; a failed one frees the
    // translator and leaves just the gaps installed.
    installedCatalogue = translator.release();
    QCoreApplication::installTranslator(installedCatalogue);
}

} // namespace

Language interfaceLanguage()
{
    return current;
}

void setInterfaceLanguage(Language language)
{
    current = language;
    platform::setConversionLanguage(languageIndex(language));
    installQtCatalogue(language);
}

QLocale interfaceLocale()
{
    switch (current) {
    case Language::Portuguese:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    case Language::Spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case Language::English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

const QString &inInterfaceLanguage(const std::array<QString, languageCount> &texts)
{
    return texts[std::size_t(languageIndex(interfaceLanguage()))];
}

} // namespace platform::i18n
