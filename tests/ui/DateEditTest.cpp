/*
 * Checks DateEdit, a masked date box with a calendar popup, and TypedDate, which turns its text
 * into a date. Keys go into the box, and leaving it by Tab makes the typed text final: a valid
 * date is rewritten in full, while a wrong one brings the focus back and reports an error through
 * the application's handler. The century rule is tested directly on TypedDate::read with a fixed
 * current day. The popup's texts come from the shared ControlLocalizer or, without a loaded
 * translation, from the interface language.
 */
#include "platform/ui/DateEdit.h"
#include "platform/core/Error.h"
#include "platform/i18n/ControlLocalizer.h"
#include "platform/i18n/InterfaceLanguage.h"
#include "platform/ui/DatePopup.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/TypedDate.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using platform::i18n::ControlLocalizer;
using platform::i18n::Language;
using platform::ui::DateEdit;
using platform::ui::ModuleApplication;
using platform::ui::TypedDate;

namespace {

class DateEditTest : public testing::Test
{
protected:
    DateEditTest()
    {
        // Collects the messages that would otherwise go to the user, so a test can compare them
        // with the expected refusal.
        app.setExceptionHandler(
            [this](const platform::Error &error) { errors << QString::fromStdString(error.message()); });
    }

    void SetUp() override
    {
        edit = new DateEdit(&window);
        edit->resize(140, edit->sizeHint().height());
        other = new QLineEdit(&window);
        other->move(0, 40);
        showActive(&window);
        focusByTab(edit);
        // The mask takes each key at the cursor, so typing has to begin at its first position.
        edit->setCursorPosition(0);
    }

    // Moves the focus to the other edit, which is what has the typed text checked; a refusal
    // leaves the focus in the date box.
    void leave() { focusByTab(other); }

    void typeFromScratch(const char *typing)
    {
        // Clears first and then sets the cursor, so neither old digits nor the position left by
        // focusing can shift the typed ones.
        edit->clear();
        focusByTab(edit);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typing);
    }

    ModuleApplication app;
    QStringList errors;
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
    // The mask holds the slashes itself; typing them must be accepted and not push the following
    // digits along.
    const char *typings[] = { "12032024", "12/03/2024" };
    for (const char *typing : typings) {
        SCOPED_TRACE(typing);
        // Empties the box between rounds, so the second typing cannot pass on the first one's
        // date.
        edit->setDate({});
        focusByTab(edit);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typing);
        leave();
        EXPECT_EQ(edit->date(), QDate(2024, 3, 12));
        EXPECT_EQ(edit->text(), QStringLiteral("12/03/2024"));
    }
}

struct RefusedTyping
{
    const char *name;
    const char *typing;
    const char *message;
};

// Joins the window fixture with a parameter, so each refused typing runs as its own test with a
// fresh window and error list.
class DateEditRefusalTest : public DateEditTest, public testing::WithParamInterface<RefusedTyping>
{
};

TEST_P(DateEditRefusalTest, KeepsTheFocusAndTheTextAndSaysWhy)
{
    typeFromScratch(GetParam().typing);
    leave();
    // Comparing the whole list also shows that the error is reported once, not again when the
    // focus returns.
    EXPECT_EQ(errors, QStringList { QString::fromUtf8(GetParam().message) });
    EXPECT_TRUE(edit->hasFocus()) << "the focus stays for the correction";
    EXPECT_FALSE(other->hasFocus());
    EXPECT_FALSE(edit->date().isValid());
    // The message quotes the text as typed, so its start must match what the box still shows.
    // Trimming drops the blanks the mask keeps for missing digits: 1203 stands as 12/03/ and four
    // blanks.
    EXPECT_TRUE(QString::fromUtf8(GetParam().message)
                    .startsWith(QLatin1Char('\'') + edit->text().trimmed() + QLatin1Char('\'')))
        << "the typed text stays: " << edit->text().toStdString();
}

// The digits fall into day, month and year: 32132026 becomes 32/13/2026. A year needs two or four
// digits, so both 1203 and 1203202 are refused.
const RefusedTyping refusedTypings[] = {
    { "DayAndMonthOutOfRange", "32132026", "'32/13/2026' não é uma data válida" },
    { "DayNotInTheMonth", "31022026", "'31/02/2026' não é uma data válida" },
    { "YearMissing", "1203", "'12/03/' não é uma data válida" },
    { "ThreeDigitYear", "1203202", "'12/03/202' não é uma data válida" },
};

INSTANTIATE_TEST_SUITE_P(Typings, DateEditRefusalTest, testing::ValuesIn(refusedTypings),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(DateEditTest, TwoDigitYearIsReadInTheWorkstationsCenturyWindow)
{
    typeFromScratch("120326");
    leave();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(edit->date(), QDate(2026, 3, 12));
    // Leaving the box also writes the year out with all four digits.
    EXPECT_EQ(edit->text(), QStringLiteral("12/03/2026"));
}

TEST_F(DateEditTest, AClickIntoTheEmptyBoxTypesFromItsStart)
{
    leave();
    // Lands near the right edge, beyond the mask's text. Unless the click moves the cursor to the
    // start, the digits would begin too far along.
    const QPoint pastTheMask(edit->width() - 30, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pastTheMask);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "05012026");
    // The date is read while the box still has the focus, so a complete typing counts before the
    // user leaves.
    EXPECT_EQ(edit->date(), QDate(2026, 1, 5));
}

struct YearCase
{
    const char *name;
    const char *text;
    // Passed in place of the clock, so the two-digit years give the same result whenever the tests
    // run.
    QDate today;
    // An invalid QDate stands for text that must be refused.
    QDate read;
};

class TypedDateYearTest : public testing::TestWithParam<YearCase>
{
};

TEST_P(TypedDateYearTest, ReadsTheDate)
{
    const TypedDate typed = TypedDate::read(QString::fromLatin1(GetParam().text), GetParam().today);
    EXPECT_EQ(typed.date, GetParam().read);
    EXPECT_EQ(typed.kind,
              GetParam().read.isValid() ? TypedDate::Kind::Date : TypedDate::Kind::Invalid);
}

// A two-digit year falls between 50 years before and 49 years after the given day's year. For 2026
// that is 1976 to 2075, so 75 gives 2075 and 76 gives 1976; for 2001 it is 1951 to 2050, so 99
// gives 1999. Leap days are judged after the century is chosen: 2028 has one and 2027 has not.
const YearCase yearCases[] = {
    { "FourDigitYearAsTyped", "12/03/1926", QDate(2026, 1, 1), QDate(1926, 3, 12) },
    { "ThisCentury", "12/03/26", QDate(2026, 1, 1), QDate(2026, 3, 12) },
    { "FortyNineYearsAhead", "12/03/75", QDate(2026, 1, 1), QDate(2075, 3, 12) },
    { "FiftyYearsBack", "12/03/76", QDate(2026, 1, 1), QDate(1976, 3, 12) },
    { "LastCenturyEarlyInTheCentury", "01/01/99", QDate(2001, 6, 1), QDate(1999, 1, 1) },
    { "LeapDayOfATwoDigitYear", "29/02/28", QDate(2026, 1, 1), QDate(2028, 2, 29) },
    { "NoLeapDay", "29/02/27", QDate(2026, 1, 1), QDate() },
};

INSTANTIATE_TEST_SUITE_P(Years, TypedDateYearTest, testing::ValuesIn(yearCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(TypedDate, NoDigitIsBlank)
{
    // Slashes and blanks without a digit are an empty box, a kind apart from Invalid, so leaving
    // it raises no error.
    EXPECT_EQ(TypedDate::read(QStringLiteral("  /  /    "), QDate(2026, 1, 1)).kind,
              TypedDate::Kind::Blank);
}

TEST_F(DateEditTest, ErasingTheDateMakesItEmpty)
{
    edit->setDate(QDate(2024, 1, 5));
    focusByTab(edit);
    edit->selectAll();
    // Deletes the digits, but the mask's slashes stay, so emptiness cannot be judged by the length
    // of the text.
    QTest::keyClick(edit, Qt::Key_Delete);
    leave();
    EXPECT_TRUE(edit->isEmpty());
    edit->setDate(QDate(2024, 1, 5));
    edit->setDate(QDate());
    EXPECT_TRUE(edit->isEmpty());
}

TEST_F(DateEditTest, CalendarButtonsTakeTheirTextsFromTheLocalizer)
{
    // This is the instance the popup reads, shared by the whole process, so what is loaded here
    // outlasts this test.
    ControlLocalizer &localizer = ControlLocalizer::instance();
    localizer.loadFromText("[English]\n[Espa\xc3\xb1ol]\ncxSDatePopupToday=Hoy\n"
                           "cxSDatePopupClear=Borrar\n");
    // Index 1 is the Spanish section: the English one counts as a language though it holds no
    // texts.
    localizer.selectLanguage(1);
    localizer.setActive(true);
    edit->showPopup();
    EXPECT_EQ(edit->popup()->todayButton()->text(), QStringLiteral("Hoy"));
    EXPECT_EQ(edit->popup()->clearButton()->text(), QStringLiteral("Borrar"));
    edit->popup()->hide();

    // Without a translation file the buttons speak the user's language.
    localizer.loadFromText({});
    const std::tuple<Language, const char *, const char *> builtIn[] = {
        { Language::Portuguese, "Hoje", "Limpar" },
        { Language::Spanish, "Hoy", "Borrar" },
        { Language::English, "Today", "Clear" },
    };
    // The popup is shown again for each language, as its button texts have to follow a change made
    // since it was last open.
    for (const auto &[language, today, clear] : builtIn) {
        platform::i18n::setInterfaceLanguage(language);
        edit->showPopup();
        EXPECT_EQ(edit->popup()->todayButton()->text(), QString::fromUtf8(today));
        EXPECT_EQ(edit->popup()->clearButton()->text(), QString::fromUtf8(clear));
        edit->popup()->hide();
    }
    // The interface language is global, so it is set back for the tests that run later.
    platform::i18n::setInterfaceLanguage(Language::Portuguese);
}

TEST_F(DateEditTest, CalendarTodayAndClearSetTheValue)
{
    // Alt+Down opens the calendar from the keyboard, as in a combo box.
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
    // Selecting a date only marks it. Qt emits activated when the user double-clicks a day or
    // presses Enter, so the test sends that signal itself.
    emit edit->popup()->calendar()->activated(QDate(2023, 12, 25));
    EXPECT_EQ(edit->date(), QDate(2023, 12, 25));
}

} // namespace
