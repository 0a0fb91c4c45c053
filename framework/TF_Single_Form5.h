#pragma once

#include "framework/TF_Global_Form5.h"

class QAction;

namespace platform::ui {
class ContextMenu;
class SpeedButton;
} // namespace platform::ui

namespace framework {

// The single window: the exit button "&Sair", Esc as a second way to close (through the
// window's context menu, so a menu nearer the focused control with its own Esc item wins),
// and Enter moving from field to field.
//
// Handlers are virtual: a descendant's handler of the same name takes the binding, and one
// that extends it calls this class's handler first. FormCreate runs once, after the whole
// window (the concrete class included) is constructed: when the event loop first runs, or
// just before the first show if that comes earlier. FormDestroy runs from this class's destructor;
// C++ destroys a descendant's part first, so a descendant's own destruction work belongs in its
// destructor.
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    platform::ui::SpeedButton *B_Sair;
    platform::ui::ContextMenu *PopupMenu3;
    QAction *Sair1;

    // Lets the application process its pending messages.
    virtual void FormCreate(QObject *Sender);
    virtual void FormShow(QObject *Sender);
    void FormDestroy(QObject *Sender);
    // Enter (character 13): outside data grids and memos it is cleared and the focus moves to
    // the next control; in a data grid the selected column moves right, wrapping to the first;
    // in a memo it breaks the line. A Key cleared to a null QChar never reaches the control.
    virtual void FormKeyPress(QObject *Sender, QChar &Key);
    // FormKeyPress's Enter handling for any window, for the report windows that share it
    // without descending from this family.
    static void EnterKeyPress(platform::ui::Window &form, QChar &Key);
    // The character a key press types, as FormKeyPress takes it (13 for Enter); null for keys
    // that type none.
    static QChar typedCharacter(const QKeyEvent *event);
    // Closes the window (a modal run ends).
    virtual void B_SairClick(QObject *Sender);
    // Esc: clicks B_Sair, so that whatever handler B_Sair carries in the concrete window runs.
    virtual void Sair1Click(QObject *Sender);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    bool keyPreviewEvent(QKeyEvent *event) override;
    void windowShown() override;

private:
    void buildLayout();
    void raiseCreate();

    bool m_created = false;
};

} // namespace framework
