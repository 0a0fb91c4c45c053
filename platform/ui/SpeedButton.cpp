#include "platform/ui/SpeedButton.h"

#include <QShortcutEvent>

namespace platform::ui {

SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void SpeedButton::setHint(const QString &hint)
{
    m_hint = hint;
    updateToolTip();
}

void SpeedButton::setShowHint(bool on)
{
    m_showHint = on;
    updateToolTip();
}

void SpeedButton::updateToolTip()
{
    setToolTip(m_showHint ? m_hint : QString());
}

bool SpeedButton::event(QEvent *event)
{
    // Qt animates an accelerator's click and delivers it a moment later; the button clicks
    // at once instead, so the action runs before the next key is handled.
    if (event->type() == QEvent::Shortcut) {
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (!shortcut->isAmbiguous() && shortcut->key() == QKeySequence::mnemonic(text())) {
            click();
            return true;
        }
    }
    return QToolButton::event(event);
}

} // namespace platform::ui
