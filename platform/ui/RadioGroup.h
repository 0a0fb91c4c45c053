#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace platform::ui {

// A captioned group of radio buttons, one per item, laid out in columns (filled top to bottom,
// then left to right); the item index is the checked item's position, -1 for none.
// As one control in the tab order: Tab lands on the checked item (the first when none is), and
// the arrow keys check the next or previous item, wrapping around, as a click would.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const { return m_items; }
    void setColumns(int columns);
    int columns() const { return m_columns; }

    int itemIndex() const;
    void setItemIndex(int index);

signals:
    // The user checked an item.
    void itemClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void updateTabStop();
    void step(int by);

    QStringList m_items;
    int m_columns = 1;
    QButtonGroup *m_buttons;
    QGridLayout *m_layout;
};

} // namespace platform::ui
