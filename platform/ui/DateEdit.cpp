#include "platform/ui/DateEdit.h"

#include "platform/core/ConversionMessages.h"
#include "platform/core/Error.h"
#include "platform/ui/DatePopup.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedDate.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>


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

QDate DateEdit::date() const
{
    return TypedDate::read(text(), QDate::currentDate()).date;
}

void DateEdit::setDate(const QDate &date)
{
    if (date.isValid())
        setText(date.toString(datePattern));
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
    QLineEdit::focusOutEvent(event);
    if (!leavesControl)
        return;
    const TypedDate typed = TypedDate::read(text(), QDate::currentDate());
    switch (typed.kind) {
    case TypedDate::Kind::Blank:
        break;
    case TypedDate::Kind::Date:
        setDate(typed.date);
        break;
    case TypedDate::Kind::Invalid:
        // Undo the move of the focus, then say why: the message's window hands the focus
        // back here when it closes.
        setFocus(event->reason());
        selectAll();
        guarded([this] {
            throw platform::Error(platform::invalidDateMessage(text().trimmed().toStdString()));
        });
        break;
    }
}

void DateEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // The mask's blanks would otherwise leave the caret where the click fell, past the place
    // the first digit goes.
    if (TypedDate::read(text(), QDate::currentDate()).kind == TypedDate::Kind::Blank)
        setCursorPosition(0);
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
