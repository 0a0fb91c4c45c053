/*
 * Shows a string list as exclusive radio buttons whose button-group ids are the item positions, so
 * index and button convert directly. setItems and setColumns both go through rebuild, which
 * replaces every button and restores the index. A change of the checked button, by code or by the
 * user, fires idToggled and moves the tab stop; itemClicked follows clicks alone, which is why the
 * arrow keys end in click().
 */
#include "platform/ui/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace platform::ui {

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
{
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
    connect(m_buttons, &QButtonGroup::idToggled, this, &RadioGroup::updateTabStop);
}

void RadioGroup::setItems(const QStringList &items)
{
    m_items = items;
    rebuild();
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    rebuild();
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *button = m_buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button by itself.
    if (QAbstractButton *checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
    updateTabStop();
}

void RadioGroup::updateTabStop()
{
    // With nothing checked, -1 becomes 0, so the first button stays reachable by Tab.
    const int stop = std::max(itemIndex(), 0);
    for (QAbstractButton *button : m_buttons->buttons())
        button->setFocusPolicy(m_buttons->id(button) == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::step(int by)
{
    const int count = int(m_items.size());
    if (count == 0)
        return;
    // Adding count keeps a step back from going negative: of 4 items, 0 - 1 gives -1 % 4 + 4 = 3,
    // and 3 + 1 wraps to 0.
    const int next = ((std::max(itemIndex(), 0) + by) % count + count) % count;
    QAbstractButton *button = m_buttons->button(next);
    button->setFocus(Qt::TabFocusReason);
    button->click();
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (event->type() != QEvent::KeyPress || !button || m_buttons->id(button) < 0)
        return QGroupBox::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step(1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step(-1);
        return true;
    default:
        return false;
    }
}

void RadioGroup::rebuild()
{
    // The index is carried over by position, not by text: index 3 survives a cut to 4 items, but
    // with 3 items nothing is checked.
    const int previous = itemIndex();
    for (QAbstractButton *button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    const int count = int(m_items.size());
    // Rounds up: 7 items in 3 columns need 3 rows, so item 4 lands in row 1, column 1. setColumns
    // keeps the divisor at 1 or more.
    const int rows = (count + m_columns - 1) / m_columns;
    for (int i = 0; i < count; ++i) {
        auto *button = new QRadioButton(m_items[i], this);
        button->installEventFilter(this);
        m_buttons->addButton(button, i);
        m_layout->addWidget(button, i % std::max(rows, 1), i / std::max(rows, 1));
    }
    setItemIndex(previous);
}

} // namespace platform::ui
