#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QMenu>

class QKeyEvent;

namespace platform::ui {

// A context menu that controls share by assignment (several controls may show the same
// menu). Its items' shortcuts are not Qt shortcuts: a window looks a pressed key up with
// actionForKey, from the focused control outwards, so that the innermost menu wins.
class ContextMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ContextMenu(QWidget *owner);

    // An item named and captioned as given; the shortcut is shown beside the caption.
    QAction *addItem(const QString &objectName, const QString &caption,
                     const QKeySequence &shortcut = {});

    // Makes the menu the control's context menu (nullptr removes it): a right click on the
    // control shows it, and its shortcuts work while the focus is in the control or inside it.
    static void assign(QWidget *control, ContextMenu *menu);
    static ContextMenu *of(const QWidget *control);

    // The enabled item with the key as its shortcut in the first menu that has one, asking the
    // control's own menu first and then those of the controls that contain it, up to its
    // window; nullptr when none has.
    static QAction *actionForKey(const QWidget *control, QKeyCombination key);
    static QKeyCombination keyOf(const QKeyEvent *event);
};

} // namespace platform::ui
