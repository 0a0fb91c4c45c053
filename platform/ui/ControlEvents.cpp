/*
 * Watches one control through an event filter and turns its focus and key events into entered,
 * exited and keyDown. The helper is a named child of the control, so of() finds the existing one
 * instead of making a second, and it is destroyed with the control. m_inside remembers whether the
 * control counts as entered, which pairs the two focus signals.
 */
#include "platform/ui/ControlEvents.h"

#include "platform/ui/Guard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform::ui {

namespace {

const char *const eventsName = "talmo_controlEvents";

// Focus that moves to another window or into a menu stays, for the window, in the control.
bool leavesTheWindow(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason;
}

} // namespace

ControlEvents::ControlEvents(QWidget *control)
    : QObject(control)
{
    setObjectName(QLatin1String(eventsName));
    control->installEventFilter(this);
    // A control that already has the focus counts as entered without a signal, so its next real
    // loss of focus still raises exited.
    m_inside = control->hasFocus();
}

ControlEvents *ControlEvents::of(QWidget *control)
{
    if (auto *events = control->findChild<ControlEvents *>(QLatin1String(eventsName),
                                                           Qt::FindDirectChildrenOnly))
        return events;
    return new ControlEvents(control);
}

bool ControlEvents::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Coming back from a menu or another window finds the flag still set, so entered is not
        // raised twice.
        if (!m_inside) {
            m_inside = true;
            guarded([this] { emit entered(); });
        }
        break;
    case QEvent::FocusOut:
        if (m_inside && !leavesTheWindow(static_cast<QFocusEvent *>(event))) {
            // Cleared before the signal, so that a handler that moves the focus already finds this
            // control left.
            m_inside = false;
            guarded([this] { emit exited(); });
        }
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        guarded([&] { emit keyDown(key->key(), key->modifiers()); });
        break;
    }
    default:
        break;
    }
    // False lets the event go on to the control.
    return false;
}

} // namespace platform::ui
