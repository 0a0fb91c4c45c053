#pragma once

#include "platform/i18n/Language.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace platform::i18n {

class WindowTranslator;

// Switches every registered window translator to one active language (Portuguese when
// created), and with them the texts no window owns (setInterfaceLanguage: Qt's own dialogs and
// key names, calendars, conversion messages). Translators register themselves
// (WindowTranslator::registerWith) and leave when destroyed; the dispatcher may also go first.
class LanguageDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit LanguageDispatcher(QObject *parent = nullptr);

    Language activeLanguage() const { return m_active; }
    void setActiveLanguage(Language language);

    int translatorCount() const;

signals:
    void activeLanguageChanged(platform::i18n::Language language);

private:
    friend class WindowTranslator;
    void registerTranslator(WindowTranslator *translator);
    void unregisterTranslator(WindowTranslator *translator);

    Language m_active = Language::Portuguese;
    std::vector<QPointer<WindowTranslator>> m_translators;
};

} // namespace platform::i18n
