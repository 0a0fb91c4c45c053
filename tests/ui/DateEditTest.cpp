#include "platform/ui/DateEdit.h"
#include "platform/i18n/ControlLocalizer.h"
#include "platform/ui/DatePopup.h"

#include "support/QtPrinters.h"
#include "ui/BeepCounter.h"
#include "ui/ShownWindow.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using platform::i18n::ControlLocalizer;
using platform::ui::DateEdit;

namespace {

class DateEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        edit = new DateEdit(&window);
        edit->resize(140, edit->sizeHint().height());
        other = new QLineEdit(&window);
        other->move(0, 40);
        showActive(&window);
        focusByTab(edit);
        edit->setCursorPosition(0);
    }

    void leave() { focusByTab(other); }

    QWidget window;
    DateEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(DateEditTest, EmptyUntilTheUserTypesADate)
{
    EXPECT_TRUE(edit->isEmpty());
    EXPECT_FALSE(edit->date().isValid());
    leave();
    EXPECT_TRUE(edit->isEmpty());
}

TEST_F(DateEditTest, TypedDateIsTheValue)
{
    const char *typings[] = { "12032024", "12/03/2024" };
    for (const char *typing : typings) {
        SCOPED_TRACE(typing);
        edit->setDate({});
        focusByTab(edit);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typing);
        leave();
        EXPECT_EQ(edit->date(), QDate(2024, 3, 12));
        EXPECT_EQ(edit->text(), QStringLiteral("12/03/2024"));
    }
}

TEST_F(DateEditTest, HalfTypedOrImpossibleDateBeepsAndBringsBackTheLastDate)
{
    const char *typings[] = { "1203", "31022024" };
    for (const char *typing : typings) {
        SCOPED_TRACE(typing);
        edit->setDate(QDate(2024, 1, 5));
        focusByTab(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typing);
        BeepCounter beeps;
        leave();
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(edit->date(), QDate(2024, 1, 5));
    }
}

TEST_F(DateEditTest, ErasingTheDateMakesItEmpty)
{
    edit->setDate(QDate(2024, 1, 5));
    focusByTab(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    leave();
    EXPECT_TRUE(edit->isEmpty());
    edit->setDate(QDate(2024, 1, 5));
    edit->setDate(QDate());
    EXPECT_TRUE(edit->isEmpty());
}

TEST_F(DateEditTest, CalendarButtonsTakeTheirTextsFromTheLocalizer)
{
    ControlLocalizer &localizer = ControlLocalizer::instance();
    localizer.loadFromText("[English]\n[Espa\xc3\xb1ol]\ncxSDatePopupToday=Hoy\n"
                           "cxSDatePopupClear=Borrar\n");
    localizer.selectLanguage(1);
    localizer.setActive(true);
    edit->showPopup();
    EXPECT_EQ(edit->popup()->todayButton()->text(), QStringLiteral("Hoy"));
    EXPECT_EQ(edit->popup()->clearButton()->text(), QStringLiteral("Borrar"));
    edit->popup()->hide();

    localizer.loadFromText({});
    edit->showPopup();
    EXPECT_EQ(edit->popup()->todayButton()->text(), QStringLiteral("Today"));
    EXPECT_EQ(edit->popup()->clearButton()->text(), QStringLiteral("Clear"));
    edit->popup()->hide();
}

TEST_F(DateEditTest, CalendarTodayAndClearSetTheValue)
{
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(edit->popup()->isVisible());
    QTest::mouseClick(edit->popup()->todayButton(), Qt::LeftButton);
    EXPECT_FALSE(edit->popup()->isVisible());
    EXPECT_EQ(edit->date(), QDate::currentDate());

    edit->showPopup();
    QTest::mouseClick(edit->popup()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(edit->isEmpty());
}

TEST_F(DateEditTest, DateChosenInTheCalendarIsTheValue)
{
    edit->showPopup();
    edit->popup()->calendar()->setSelectedDate(QDate(2023, 12, 25));
    emit edit->popup()->calendar()->activated(QDate(2023, 12, 25));
    EXPECT_EQ(edit->date(), QDate(2023, 12, 25));
}

} // namespace
