#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace platform::ui {

// A captioned group of radio buttons, one per item, laid out in columns (filled top to bottom,
// then left to right); the item index is the checked item's position, -1 for none.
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

private:
    void rebuild();

    QStringList m_items;
    int m_columns = 1;
    QButtonGroup *m_buttons;
    QGridLayout *m_layout;
};

} // namespace platform::ui
