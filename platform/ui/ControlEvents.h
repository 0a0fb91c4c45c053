#pragma once

#include <QObject>

class QWidget;

namespace platform::ui {

// The enter, exit and key-down events of any control, where exit checks and F3 handlers bind:
//
//     connect(ControlEvents::of(edEspecie), &ControlEvents::exited, this,
//             guard([this] { edEspecieExit(edEspecie); }));
//
// Enter and exit follow the focus inside the window: switching to another window or opening a
// menu is neither, and a control that never got entered is never exited (a focus change undone
// from an exit handler leaves the other control untouched). The numeric edit raises its own
// enter and exit, since its range check can refuse the exit.
class ControlEvents : public QObject
{
    Q_OBJECT

public:
    static ControlEvents *of(QWidget *control);

    bool isInside() const { return m_inside; }

signals:
    void entered();
    void exited();
    // Before the control handles the key; the key goes on to the control.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QWidget *control);

    bool m_inside = false;
};

} // namespace platform::ui
