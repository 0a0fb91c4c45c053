/*
 * Keeps a window's texts as entries and writes one language's column into the elements' properties
 * on each switch. Elements are looked up by name every time rather than held by pointer, so they
 * may be deleted in between.
 */
#include "platform/i18n/WindowTranslator.h"

#include "platform/core/Error.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/i18n/MessageDialogTexts.h"

#include <QMetaObject>
#include <QMetaProperty>

namespace platform::i18n {

WindowTranslator::WindowTranslator(QObject *window)
    : QObject(window)
    , m_window(window)
{
}

WindowTranslator::~WindowTranslator()
{
    if (m_dispatcher)
        m_dispatcher->unregisterTranslator(this);
}

QObject *WindowTranslator::element(const QString &objectName) const
{
    if (objectName.isEmpty())
        return m_window;
    return m_window->findChild<QObject *>(objectName);
}

void WindowTranslator::addText(const QString &objectName, const char *property, const Texts &texts)
{
    const QObject *target = element(objectName);
    if (!target)
        throw Error("WindowTranslator: no element named " + objectName.toStdString());
    // Only properties declared by the element's class count; dynamic ones are not found here.
    if (target->metaObject()->indexOfProperty(property) < 0)
        throw Error("WindowTranslator: element " + objectName.toStdString() + " has no property "
                    + property);
    // Stores without writing: the text appears at the next setLanguage, so entries belong before
    // registerWith.
    m_entries.push_back({ objectName, QByteArray(property), texts });
}

void WindowTranslator::setLanguage(Language language)
{
    m_language = language;
    const int index = languageIndex(language);
    for (const Entry &entry : m_entries) {
        // An element deleted since it was added simply drops out.
        if (QObject *target = element(entry.objectName))
            target->setProperty(entry.property.constData(), entry.texts[index]);
    }
    // Installed before the signal, so its receivers already find the new dialog texts.
    if (m_translatesMessageDialogs)
        MessageDialogTexts::install(MessageDialogTexts::forLanguage(language));
    emit languageChanged(language);
}

void WindowTranslator::registerWith(LanguageDispatcher *dispatcher)
{
    // Leaving first keeps a repeated registration from listing this translator twice.
    if (m_dispatcher)
        m_dispatcher->unregisterTranslator(this);
    m_dispatcher = dispatcher;
    dispatcher->registerTranslator(this);
}

} // namespace platform::i18n
