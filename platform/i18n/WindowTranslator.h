#pragma once

#include "platform/i18n/Language.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

namespace platform::i18n {

class LanguageDispatcher;

// The texts of one window in the three languages. Each entry names an element of the window
// (by object name; empty for the window itself) and one of its Qt properties ("windowTitle",
// "text", "toolTip"); switching the language writes that language's text into every entry's
// property. A translator that carries the standard message-dialog texts also installs them for
// the language it switches to, so message boxes speak the language of the translated windows.
//
// Texts that are no property (a list's items, a format a window fills in) follow
// languageChanged, which comes after the properties are written.
//
// The translator is a child of its window and leaves its dispatcher when destroyed.
class WindowTranslator : public QObject
{
    Q_OBJECT

public:
    using Texts = std::array<QString, languageCount>; // Portuguese, Spanish, English

    explicit WindowTranslator(QObject *window);
    ~WindowTranslator() override;

    // Adds an entry. The element and its property must exist: a misspelt name is an error
    // here, not a text that silently never changes.
    void addText(const QString &objectName, const char *property, const Texts &texts);

    void setTranslatesMessageDialogs(bool on) { m_translatesMessageDialogs = on; }

    Language language() const { return m_language; }
    // Writes the language's texts into the window (always, also for the current language).
    void setLanguage(Language language);

    // Registers with the dispatcher, which switches this translator to its active language now
    // and whenever that changes.
    void registerWith(LanguageDispatcher *dispatcher);

signals:
    void languageChanged(platform::i18n::Language language);

private:
    struct Entry
    {
        QString objectName;
        QByteArray property;
        Texts texts;
    };

    QObject *element(const QString &objectName) const;

    QObject *m_window;
    std::vector<Entry> m_entries;
    Language m_language = Language::Portuguese;
    bool m_translatesMessageDialogs = false;
    QPointer<LanguageDispatcher> m_dispatcher;
};

} // namespace platform::i18n
