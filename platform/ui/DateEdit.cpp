#include "platform/ui/DateEdit.h"

#include "platform/ui/Beep.h"
#include "platform/ui/DatePopup.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace platform::ui {

namespace {

// The module's short date format, "dd/mm/yyyy", as an input mask and a Qt pattern.
const QString dateMask = QStringLiteral("99/99/9999; ");
const QString datePattern = QStringLiteral("dd/MM/yyyy");

} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_popup(new DatePopup(this))
{
    setInputMask(dateMask);
    QAction *dropDown
        = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    dropDown->setObjectName(QStringLiteral("dropDownAction"));
    connect(dropDown, &QAction::triggered, this, &DateEdit::showPopup);
    connect(m_popup, &DatePopup::dateChosen, this, &DateEdit::setDate);
}

bool DateEdit::isBlank() const
{
    const QString typed = text();
    return std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

QDate DateEdit::date() const
{
    if (!hasAcceptableInput())
        return {};
    return QDate::fromString(text(), datePattern);
}

void DateEdit::setDate(const QDate &date)
{
    m_accepted = date.isValid() ? date : QDate();
    if (m_accepted.isValid())
        setText(m_accepted.toString(datePattern));
    else
        clear();
}

bool DateEdit::isEmpty() const
{
    return !date().isValid();
}

void DateEdit::showPopup()
{
    m_popup->popUp(this, date());
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    const bool leavesControl
        = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leavesControl) {
        if (isBlank()) {
            m_accepted = QDate();
        } else if (const QDate typed = date(); typed.isValid()) {
            m_accepted = typed;
        } else {
            Beep::sound();
            setDate(m_accepted);
        }
    }
    QLineEdit::focusOutEvent(event);
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier)) {
        showPopup();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace platform::ui
