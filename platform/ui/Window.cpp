#include "platform/ui/Window.h"

#include "platform/ui/ContextMenu.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace platform::ui {

Window::Window(QWidget *parent)
    : QDialog(parent)
{
    // Keys are seen before any widget of the window handles them, menus and preview first.
    qApp->installEventFilter(this);
}

Window::~Window() = default;

void Window::setPopupMenu(ContextMenu *menu)
{
    ContextMenu::assign(this, menu);
}

QWidget *Window::activeControl() const
{
    QWidget *focus = focusWidget();
    return focus == this ? nullptr : focus;
}

void Window::clearActiveControl()
{
    // setFocus ignores the focus policy: clicks on the window's free areas still take no focus.
    setFocus(Qt::OtherFocusReason);
}

void Window::selectNextControl()
{
    focusNextPrevChild(true);
}

void Window::done(int result)
{
    bool allowed = false;
    guarded([&] { allowed = closeQuery(result); });
    if (allowed)
        QDialog::done(result);
}

bool Window::keyPreviewEvent(QKeyEvent *)
{
    return false;
}

void Window::windowShown() { }

bool Window::closeQuery(int)
{
    return true;
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    if (receiver->window() != this)
        return false;
    // A key the focused control left unused travels up to its containers: it was handled
    // already when it reached the focused control.
    const QWidget *focus = QApplication::focusWidget();
    if (focus && focus != receiver && receiver->isAncestorOf(focus))
        return false;
    return handleKey(receiver, static_cast<QKeyEvent *>(event));
}

bool Window::handleKey(QWidget *receiver, QKeyEvent *event)
{
    if (QAction *action = ContextMenu::actionForKey(receiver, ContextMenu::keyOf(event))) {
        guarded([action] { action->trigger(); });
        return true;
    }
    if (!m_keyPreview)
        return false;
    // A failing preview handler ends the key's processing, as if it had used the key up.
    bool used = true;
    guarded([&] { used = keyPreviewEvent(event); });
    return used;
}

void Window::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded([this] { windowShown(); });
}

void Window::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

} // namespace platform::ui
