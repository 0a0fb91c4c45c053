/*
 * Checks a group of radio buttons that is driven by the index of its checked item. The plain tests
 * set items, columns and index directly and look at the buttons and their cells in the grid. The
 * key tests place the group between two edits in a shown window and send each key to whichever
 * widget has the focus, so one step starts where the last one ended.
 */
#include "platform/ui/RadioGroup.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::ui::RadioGroup;

namespace {

// The tests use a position in this list as the item index, so it relies on the buttons being
// created in item order: findChildren returns siblings in the order they were added.
QList<QRadioButton *> buttonsOf(const RadioGroup &group)
{
    return group.findChildren<QRadioButton *>();
}

TEST(RadioGroupTest, ItemIndexIsTheCheckedItem)
{
    RadioGroup group;
    group.setItems({ "Baixa", QStringLiteral("Emissão"), "Vencimento", QStringLiteral("Criação") });
    // New items leave nothing checked, which reads as -1; setting -1 later clears the choice
    // again.
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(2);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_TRUE(buttonsOf(group).at(2)->isChecked());
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
}

TEST(RadioGroupTest, ItemsFillTheColumnsTopToBottom)
{
    struct Case
    {
        int columns;
        QList<QPair<int, int>> cells; // row, column of each item
    };
    // Four items in two columns need two rows, so items 0 and 1 fill column 0 and item 2 starts
    // column 1 at row 0.
    const Case cases[] = {
        { 4, { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 } } },
        { 2, { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } } },
        { 1, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } } },
    };
    for (const Case &c : cases) {
        RadioGroup group;
        group.setItems({ "a", "b", "c", "d" });
        // The columns change after the items exist, so the buttons already there have to move to
        // new cells.
        group.setColumns(c.columns);
        auto *layout = static_cast<QGridLayout *>(group.layout());
        const QList<QRadioButton *> buttons = buttonsOf(group);
        for (int i = 0; i < buttons.size(); ++i) {
            int row, column, rowSpan, columnSpan;
            layout->getItemPosition(layout->indexOf(buttons[i]), &row, &column, &rowSpan,
                                    &columnSpan);
            EXPECT_EQ(QPair(row, column), c.cells[i]) << c.columns << " columns, item " << i;
        }
    }
}

TEST(RadioGroupTest, ChangingTheColumnsKeepsTheCheckedItem)
{
    RadioGroup group;
    group.setItems({ "a", "b", "c", "d" });
    // The last item is chosen under the old layout, and the new layout must not lose the check.
    group.setItemIndex(3);
    group.setColumns(4);
    EXPECT_EQ(group.itemIndex(), 3);
}

TEST(RadioGroupTest, ClickingAnItemChecksItAndTellsWhich)
{
    RadioGroup group;
    group.setItems({ "a", "b", "c" });
    showActive(&group);
    QSignalSpy clicks(&group, &RadioGroup::itemClicked);
    // The click lands near the left edge, at the indicator, because a radio button doesn't react
    // on the empty room beside its label.
    QTest::mouseClick(buttonsOf(group).at(1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(group.itemIndex(), 1);
    ASSERT_EQ(clicks.count(), 1);
    // The signal carries the index of the clicked item as its argument.
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
}

class RadioGroupKeysTest : public testing::Test
{
protected:
    // Qt's Tab order follows the order in which the widgets are created, so before, group and
    // after must be made in this sequence. The focus starts in before, one Tab away from the
    // group.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        group = new RadioGroup(&window);
        group->setColumns(4);
        group->setItems({ "Baixa", QStringLiteral("Emissão"), "Vencimento",
                          QStringLiteral("Criação") });
        group->setItemIndex(2);
        after = new QLineEdit(&window);
        for (QWidget *control : { static_cast<QWidget *>(before), static_cast<QWidget *>(group),
                                  static_cast<QWidget *>(after) })
            layout->addWidget(control);
        showActive(&window);
        before->setFocus(Qt::TabFocusReason);
    }

    QRadioButton *item(int index) const { return buttonsOf(*group).at(index); }
    // The focused widget is looked up at each press, so a key follows the focus moved by the one
    // before. Some widget must have the focus.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    QWidget window;
    QLineEdit *before = nullptr;
    RadioGroup *group = nullptr;
    QLineEdit *after = nullptr;
};

TEST_F(RadioGroupKeysTest, TabLandsOnTheCheckedItemAndLeavesTheGroupWithTheNextTab)
{
    // The group is a single Tab stop: Tab goes straight to checked item 2, passing over 0 and 1,
    // and the next one leaves without visiting 3.
    press(Qt::Key_Tab);
    EXPECT_TRUE(item(2)->hasFocus());
    press(Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    press(Qt::Key_Backtab);
    EXPECT_TRUE(item(2)->hasFocus());
}

TEST_F(RadioGroupKeysTest, ArrowKeysChangeTheChoiceAndWrapAround)
{
    struct Step
    {
        Qt::Key key;
        int checked;
    };
    // From item 2, Right gives 3, Right again wraps to 0, Down gives 1, Left goes back to 0 and Up
    // wraps to 3. With four columns the items share one row, yet Up and Down still step by one.
    const Step steps[] = { { Qt::Key_Right, 3 }, { Qt::Key_Right, 0 }, { Qt::Key_Down, 1 },
                           { Qt::Key_Left, 0 },  { Qt::Key_Up, 3 } };
    QSignalSpy clicked(group, &RadioGroup::itemClicked);
    press(Qt::Key_Tab);
    for (const Step &step : steps) {
        press(step.key);
        EXPECT_EQ(group->itemIndex(), step.checked) << "after key " << step.key;
        EXPECT_TRUE(item(step.checked)->hasFocus()) << "after key " << step.key;
    }
    // Each arrow press reports a click too, as the mouse would.
    EXPECT_EQ(clicked.count(), int(std::size(steps)));
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_TRUE(item(3)->hasFocus()) << "Tab comes back to the new choice";
}

} // namespace
