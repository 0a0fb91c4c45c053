#include "platform/ui/RadioGroup.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::RadioGroup;

namespace {

QList<QRadioButton *> buttonsOf(const RadioGroup &group)
{
    return group.findChildren<QRadioButton *>();
}

TEST(RadioGroupTest, ItemIndexIsTheCheckedItem)
{
    RadioGroup group;
    group.setItems({ "Baixa", QStringLiteral("Emissão"), "Vencimento", QStringLiteral("Criação") });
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
    const Case cases[] = {
        { 4, { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 } } },
        { 2, { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } } },
        { 1, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } } },
    };
    for (const Case &c : cases) {
        RadioGroup group;
        group.setItems({ "a", "b", "c", "d" });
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
    QTest::mouseClick(buttonsOf(group).at(1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(group.itemIndex(), 1);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
}

} // namespace
