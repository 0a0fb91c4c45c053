#pragma once

#include <QDialog>

class QKeyEvent;

namespace platform::ui {

class ContextMenu;

// The plain window of the module: modal (exec) or modeless (show). Every key pressed in it
// takes this road, each step through the exception guard:
//   1. context-menu shortcuts, looked up from the focused control outwards to the window
//      (ContextMenu::actionForKey): the first menu with an item for the key takes it;
//   2. with key preview on, keyPreviewEvent: the window sees the key before the focused
//      control and may use it up;
//   3. the focused control.
// Esc and Enter have no meaning of their own here (a QDialog would reject or press its
// default button); windows give them one through steps 1 and 2.
class Window : public QDialog
{
    Q_OBJECT

public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }

    void setPopupMenu(ContextMenu *menu);

    // The control inside this window that has (or will get, once the window is active) the
    // focus; nullptr when the window itself holds it.
    QWidget *activeControl() const;
    // The window takes the focus itself, so that the control that had it runs its exit
    // handling now.
    void clearActiveControl();
    // Moves the focus to the next control in tab order, as Tab does.
    void selectNextControl();

    // Ends a modal run with the result, or hides a modeless window, unless closeQuery refuses.
    void done(int result) override;

protected:
    // Key preview: return true to use the key up (the control never sees it).
    virtual bool keyPreviewEvent(QKeyEvent *event);
    // Runs each time the window is about to be shown.
    virtual void windowShown();
    // Asked before the window closes with the result; false keeps it open. A failure keeps it
    // open too.
    virtual bool closeQuery(int result);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool handleKey(QWidget *receiver, QKeyEvent *event);

    bool m_keyPreview = false;
};

} // namespace platform::ui
