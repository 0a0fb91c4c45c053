/*
 * Offers a calendar and two buttons in a popup window and reports the outcome through one signal.
 * popUp() refreshes the texts, selects a date and places the window under its anchor; each way of
 * picking then ends in choose(), which hides the popup and emits dateChosen. Closing it by a click
 * outside emits nothing, so the caller's date stays.
 */
#include "platform/ui/DatePopup.h"

#include "platform/i18n/ControlLocalizer.h"
#include "platform/i18n/InterfaceLanguage.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

using platform::i18n::ControlLocalizer;

namespace {

// The buttons' texts in the user's language, where the controls' translation file has none.
QString builtInText(const QString &portuguese, const QString &spanish, const QString &english)
{
    switch (platform::i18n::interfaceLanguage()) {
    case platform::i18n::Language::Portuguese:
        return portuguese;
    case platform::i18n::Language::Spanish:
        return spanish;
    case platform::i18n::Language::English:
        // Leaves the switch for the English text, which also serves a value outside the listed
        // languages.
        break;
    }
    return english;
}

} // namespace

DatePopup::DatePopup(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_calendar(new QCalendarWidget(this))
    , m_today(new QPushButton(this))
    , m_clear(new QPushButton(this))
{
    setFrameShape(QFrame::StyledPanel);
    m_today->setObjectName(QStringLiteral("todayButton"));
    m_clear->setObjectName(QStringLiteral("clearButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_today);
    buttons->addWidget(m_clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_calendar);
    layout->addLayout(buttons);

    // Activation covers Enter on the keyboard, clicked a single mouse click.
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePopup::choose);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DatePopup::choose);
    // The date is taken at the click, so a popup built before midnight still gives the right day.
    connect(m_today, &QPushButton::clicked, this, [this] { choose(QDate::currentDate()); });
    connect(m_clear, &QPushButton::clicked, this, [this] { choose(QDate()); });
}

void DatePopup::popUp(QWidget *anchor, const QDate &date)
{
    // Texts are read at every opening, so a translation loaded since applies.
    const ControlLocalizer &localizer = ControlLocalizer::instance();
    m_today->setText(localizer.text(
        QStringLiteral("cxSDatePopupToday"),
        builtInText(QStringLiteral("Hoje"), QStringLiteral("Hoy"), QStringLiteral("Today"))));
    m_clear->setText(localizer.text(
        QStringLiteral("cxSDatePopupClear"),
        builtInText(QStringLiteral("Limpar"), QStringLiteral("Borrar"), QStringLiteral("Clear"))));
    m_calendar->setLocale(platform::i18n::interfaceLocale());
    const QDate shown = date.isValid() ? date : QDate::currentDate();
    m_calendar->setSelectedDate(shown);
    // Sized after the texts are set, since their widths vary with the language.
    adjustSize();
    // The popup is a window of its own, so the anchor's bottom left corner is converted to screen
    // coordinates.
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
    // DateEdit ignores a focus loss with this reason, so opening the calendar doesn't validate a
    // half-typed date.
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DatePopup::choose(const QDate &date)
{
    hide();
    emit dateChosen(date);
}

} // namespace platform::ui
