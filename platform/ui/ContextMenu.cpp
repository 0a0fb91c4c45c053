#include "platform/ui/ContextMenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>

namespace platform::ui {

namespace {

const char *const linkName = "talmo_contextMenuLink";

// The assignment of a menu to a control: a child of the control, so it ends with it, and the
// filter that pops the menu up on a right click.
class MenuLink : public QObject
{
public:
    explicit MenuLink(QWidget *control)
        : QObject(control)
    {
        setObjectName(QLatin1String(linkName));
        control->installEventFilter(this);
    }

    QPointer<ContextMenu> menu;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu || !menu)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        menu->popup(control->mapToGlobal(static_cast<QContextMenuEvent *>(event)->pos()));
        return true;
    }
};

MenuLink *linkOf(const QWidget *control)
{
    return control->findChild<MenuLink *>(QLatin1String(linkName), Qt::FindDirectChildrenOnly);
}

// Return and the keypad's Enter are one key for shortcuts, as for the user.
QKeyCombination normalised(QKeyCombination key)
{
    if (key.key() == Qt::Key_Enter)
        return QKeyCombination(key.keyboardModifiers(), Qt::Key_Return);
    return key;
}

QAction *findIn(const QMenu *menu, QKeyCombination key)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        if (const QMenu *subMenu = action->menu()) {
            if (QAction *found = findIn(subMenu, key))
                return found;
            continue;
        }
        const QKeySequence shortcut = action->shortcut();
        if (shortcut.count() == 1 && normalised(shortcut[0]) == key)
            return action;
    }
    return nullptr;
}

} // namespace

ContextMenu::ContextMenu(QWidget *owner)
    : QMenu(owner)
{
}

QAction *ContextMenu::addItem(const QString &objectName, const QString &caption,
                              const QKeySequence &shortcut)
{
    QAction *action = addAction(caption);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    // Only while the menu itself is open does Qt see the shortcut; otherwise actionForKey
    // decides, innermost menu first.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

void ContextMenu::assign(QWidget *control, ContextMenu *menu)
{
    MenuLink *link = linkOf(control);
    if (!link)
        link = new MenuLink(control);
    link->menu = menu;
}

ContextMenu *ContextMenu::of(const QWidget *control)
{
    const MenuLink *link = linkOf(control);
    return link ? link->menu.data() : nullptr;
}

QAction *ContextMenu::actionForKey(const QWidget *control, QKeyCombination key)
{
    key = normalised(key);
    for (const QWidget *widget = control; widget; widget = widget->parentWidget()) {
        if (const ContextMenu *menu = of(widget)) {
            if (QAction *action = findIn(menu, key))
                return action;
        }
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

QKeyCombination ContextMenu::keyOf(const QKeyEvent *event)
{
    return QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
}

} // namespace platform::ui
