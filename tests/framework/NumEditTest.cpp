/*
 * Tests the numeric edit as a user meets it, with key strokes, pastes, clicks and focus changes in
 * a shown window. The edit holds plain text while in use and offers a separate formatted text for
 * when it lacks the focus. Entering normalises and selects the text, typing is filtered, and
 * leaving checks the range and may keep the focus. A second line edit gives the focus somewhere to
 * go, and a counter records the beeps.
 */
#include "framework/NumEdit.h"
#include "platform/ui/ControlEvents.h"

#include "support/QtPrinters.h"
#include "ui/BeepCounter.h"
#include "ui/ShownWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using framework::TNumEdit;
using platform::ui::ControlEvents;

namespace {

// A key as the user presses it: a character, or a key with modifiers.
struct Stroke
{
    // Zero means that the stroke is described by the key and modifiers instead.
    char character = 0;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Stroke typed(char c)
{
    return { c };
}

Stroke pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return { 0, key, modifiers };
}

// Characters and named keys need different QTest overloads. The modifiers count only for a named
// key.
void press(QWidget *widget, const Stroke &stroke)
{
    if (stroke.character)
        QTest::keyClick(widget, stroke.character);
    else
        QTest::keyClick(widget, stroke.key, stroke.modifiers);
}

// Both edits are children of the window member, which deletes them. Each test starts with the
// focus in the numeric edit.
class NumEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        edit = new TNumEdit(&window);
        // The name matters to the value: a text equal to it reads as 0.
        edit->setObjectName("NumEdit1");
        edit->resize(200, edit->sizeHint().height());
        other = new QLineEdit(&window);
        other->move(0, 40);
        showActive(&window);
        focusByTab(edit);
    }

    // The text as the user left it, with the caret and selection given.
    void prepare(const QString &text, int decimals, int caret, int selLength = 0)
    {
        // Must come before the text is set, because changing the decimals rewrites the text and
        // selects it.
        edit->SetDecimals(decimals);
        edit->setText(text);
        // setSelection leaves the caret behind the selected part, while setCursorPosition drops a
        // selection left by an earlier case.
        if (selLength > 0)
            edit->setSelection(caret, selLength);
        else
            edit->setCursorPosition(caret);
    }

    QWidget window;
    TNumEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

// Here the expected text and caret are those after the edit has handled the key, not just after
// filtering.
struct TypingCase
{
    const char *why;
    QString text;
    int decimals;
    int caret;
    int selLength;
    Stroke stroke;
    QString expectedText;
    int expectedCaret;
    bool beep;
};

// The cases share one edit, so prepare sets decimals, text and caret anew each time. In "12,34"
// with the caret at 4, typing 5 drops the 4 and inserts the 5, which gives "12,35" and caret 5.
TEST_F(NumEditTest, TypingKeepsTheTextAWellFormedNumber)
{
    const TypingCase cases[] = {
        { "a full stop inserts a comma", "12", 2, 2, 0, typed('.'), "12,", 3, false },
        { "a second separator moves behind the first and inserts nothing", "12,5", 2, 1, 0,
          typed(','), "12,5", 3, false },
        { "no separator with 0 decimals", "12", 0, 2, 0, typed(','), "12", 2, true },
        { "a digit after full decimals at the end is refused", "12,34", 2, 5, 0, typed('5'),
          "12,34", 5, true },
        { "Backspace works at the end of full decimals", "12,34", 2, 5, 0,
          pressed(Qt::Key_Backspace), "12,3", 4, false },
        { "a digit between 3 and 4 replaces the last decimal", "12,34", 2, 4, 0, typed('5'),
          "12,35", 5, false },
        { "Backspace between 3 and 4 erases the 3 only", "12,34", 2, 4, 0,
          pressed(Qt::Key_Backspace), "12,4", 3, false },
        { "minus on 15 keeps the caret at the same digit", "15", 0, 1, 0, typed('-'), "-15", 2,
          false },
        { "minus on -15 gives 15", "-15", 0, 2, 0, typed('-'), "15", 1, false },
        { "minus on 0 does nothing", "0", 0, 1, 0, typed('-'), "0", 1, false },
        { "minus on the whole text selected leaves a lone minus", "0,00", 2, 0, 4, typed('-'), "-",
          1, false },
        { "a digit in front of the minus sign is refused", "-15", 0, 0, 0, typed('7'), "-15", 0,
          true },
        { "a separator cuts the digits beyond the decimal places", "12345", 2, 2, 0, typed(','),
          "12,34", 3, false },
        { "a letter is refused", "12", 2, 2, 0, typed('a'), "12", 2, true },
        { "Enter outside a window that uses it is refused", "5", 0, 1, 0, pressed(Qt::Key_Return),
          "5", 1, true },
        { "arrows move the caret unfiltered", "-15", 0, 1, 0, pressed(Qt::Key_Left), "-15", 0,
          false },
    };
    for (const TypingCase &c : cases) {
        SCOPED_TRACE(c.why);
        prepare(c.text, c.decimals, c.caret, c.selLength);
        // Created after prepare, so that only beeps from the stroke itself count.
        BeepCounter beeps;
        press(edit, c.stroke);
        EXPECT_EQ(edit->text(), c.expectedText);
        EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
        EXPECT_EQ(beeps.count(), c.beep ? 1 : 0);
    }
}

// "9x" goes in at position 4 of "12,34" and gives "12,39x4". Reading skips the x but keeps all
// three decimals, hence 12.394, even though the field is set to 2.
TEST_F(NumEditTest, PastingIsLetThroughAndTheValueIgnoresPastedLetters)
{
    prepare("12,34", 2, 4);
    QGuiApplication::clipboard()->setText("9x");
    press(edit, pressed(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(edit->text(), QStringLiteral("12,39x4"));
    EXPECT_EQ(edit->GetValue(), 12.394L);
}

struct PasteCase
{
    const char *name;
    QString pasted;
    bool refused;
};

// Adds the paste parameter to the fixture, so each paste runs as a test of its own with a new
// window.
class NumEditPasteTest : public NumEditTest, public testing::WithParamInterface<PasteCase>
{
};

TEST_P(NumEditPasteTest, APastedNumberTooLargeToHoldIsRefusedAsAKeyIs)
{
    // The whole text is selected, so an accepted paste replaces it and a refused one must leave
    // "12".
    prepare("12", 0, 0, 2);
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    BeepCounter beeps;
    press(edit, pressed(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(edit->text(), GetParam().refused ? QStringLiteral("12") : GetParam().pasted);
    EXPECT_EQ(beeps.count(), GetParam().refused ? 1 : 0);
}

// The limit lies between 18 and 19 significant digits. Leading zeros are not counted, and letters
// in front do not hide the digits behind them.
const PasteCase pasteCases[] = {
    { "EighteenDigitsFit", QStringLiteral("123456789012345678"), false },
    { "LeadingZerosDoNotCount", QStringLiteral("000123456789012345678"), false },
    { "NineteenDigits", QStringLiteral("1234567890123456789"), true },
    { "FourHundredDigits", QStringLiteral("1") + QString(400, QLatin1Char('0')), true },
    { "LargeBehindLetters", QStringLiteral("x99999999999999999999"), true },
};

// Uses the name of each row as the test name suffix, which GoogleTest allows only with letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pastes, NumEditPasteTest, testing::ValuesIn(pasteCases),
                         [](const auto &row) { return std::string(row.param.name); });

// The select-all shortcut must pass the key filter without a beep, and the digit then replaces the
// selection.
TEST_F(NumEditTest, CtrlASelectsTheWholeTextSoTheNextKeyReplacesIt)
{
    prepare("12345", 0, 2);
    BeepCounter beeps;
    press(edit, pressed(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12345"));
    press(edit, typed('7'));
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(NumEditTest, CodeShowsThousandsSeparatorsOnlyWhileUnfocused)
{
    edit->SetDecimals(0);
    edit->SetValue(12345);
    focusByTab(other);
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("12.345"));
    // Grabbing renders the widget, so the painting without focus is run as well.
    EXPECT_FALSE(edit->grab().isNull());
    focusByTab(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12345"));
}

// The text is emptied again after SetDecimals, which would otherwise leave a formatted number in
// it.
TEST_F(NumEditTest, EmptyTextIsPaintedAsZeroInTheChosenFormat)
{
    focusByTab(other);
    edit->SetDecimals(0);
    edit->setText("");
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("0"));
    edit->SetDecimals(2);
    edit->setText("");
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("0,00"));
    EXPECT_EQ(edit->GetValue(), 0);
}

// The edit still has the focus here: unfocusedText can be asked for at any time.
TEST_F(NumEditTest, WithoutSeparatorsTheUnfocusedTextIsPlain)
{
    edit->SetDecimals(0);
    edit->SetValue(12345);
    edit->SetShowSeparator(false);
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("12345"));
}

TEST_F(NumEditTest, EnteringNormalisesTheTextThenRaisesOnEnterThenSelectsAll)
{
    focusByTab(other);
    edit->setText("1.234,5");
    // Records the text at the moment OnEnter is raised. Seeing "1234,50" there shows that
    // "1.234,5" was rewritten before the signal, not after it.
    QString textAtEnter;
    QObject::connect(edit, &TNumEdit::OnEnter, [&] { textAtEnter = edit->text(); });
    focusByTab(edit);
    EXPECT_EQ(textAtEnter, QStringLiteral("1234,50"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1234,50"));
}

TEST_F(NumEditTest, TextEqualToTheComponentNameReadsZero)
{
    focusByTab(other);
    edit->setText("NumEdit1");
    EXPECT_EQ(edit->GetValue(), 0);
    focusByTab(edit);
    // Entering writes the value back as text, so the name gives way to zero with the default 2
    // decimals.
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
}

TEST_F(NumEditTest, LeavingWithAValueOutOfRangeKeepsTheFocusAndRaisesNoExit)
{
    edit->SetMinValue(1);
    edit->SetMaxValue(100);
    prepare("500", 0, 3);
    QSignalSpy exits(edit, &TNumEdit::OnExit);
    // The spy also serves as a connected handler, which is why no beep is expected below.
    QSignalSpy outOfRange(edit, &TNumEdit::OnOutOfRange);
    QSignalSpy otherEnters(ControlEvents::of(other), &ControlEvents::entered);
    BeepCounter beeps;
    focusByTab(other);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("500"));
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(beeps.count(), 0);
    // The other edit must not report an entry either, although the focus was sent to it.
    EXPECT_EQ(otherEnters.count(), 0);

    prepare("50", 0, 2);
    focusByTab(other);
    EXPECT_TRUE(other->hasFocus());
    // The count covers both attempts, so 1 means that the refused one raised no exit.
    EXPECT_EQ(exits.count(), 1);
}

// Nothing is connected to OnOutOfRange here, so the refusal is heard as a beep.
TEST_F(NumEditTest, OutOfRangeWithoutAHandlerBeeps)
{
    edit->SetMinValue(1);
    edit->SetMaxValue(100);
    prepare("0", 0, 1);
    BeepCounter beeps;
    focusByTab(other);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(beeps.count(), 1);
}

// Both limits at 0 mean no range, but a single 0 is a real limit: with -5 to 0 the value 1 is
// refused. With 1 to 0 no value fits, not even 0.
TEST_F(NumEditTest, RangeIsInclusiveEmptyWhenMinAboveMaxAndAbsentWhenBothZero)
{
    struct Case
    {
        long double min, max;
        QString text;
        bool passes;
    };
    const Case cases[] = {
        { 1, 100, "1", true },       { 1, 100, "100", true }, { 1, 100, "100,01", false },
        { 1, 0, "1", false },        { 1, 0, "0", false },    { 0, 0, "-999999", true },
        { 0, 0, "123456789", true }, { -5, 0, "-5", true },   { -5, 0, "1", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        edit->SetMinValue(c.min);
        edit->SetMaxValue(c.max);
        // A case that passed has moved the focus away, so it is brought back before the next one.
        focusByTab(edit);
        prepare(c.text, 2, 0);
        QSignalSpy exits(edit, &TNumEdit::OnExit);
        focusByTab(other);
        EXPECT_EQ(exits.count(), c.passes ? 1 : 0);
        EXPECT_EQ(other->hasFocus(), c.passes);
    }
}

// Leaving keeps "12,5" as typed. The missing decimal appears only in the text shown without focus.
TEST_F(NumEditTest, TextIsNotReformattedOnExit)
{
    prepare("12,5", 2, 4);
    focusByTab(other);
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("12,50"));
}

// Activating another window takes the focus away too, but the field must not treat that as the
// user leaving it.
TEST_F(NumEditTest, SwitchingWindowsIsNeitherEnterNorExit)
{
    QSignalSpy exits(edit, &TNumEdit::OnExit);
    QSignalSpy enters(edit, &TNumEdit::OnEnter);
    QWidget another;
    showActive(&another);
    showActive(&window);
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(enters.count(), 0);
}

// The first click brings the focus and selects all. The second finds the field focused and acts as
// a normal click, which clears the selection.
TEST_F(NumEditTest, ClickThatEntersTheFieldSelectsItAll)
{
    edit->SetDecimals(0);
    edit->SetValue(4321);
    focusByTab(other);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("4321"));

    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), QString());
}

TEST_F(NumEditTest, KeysThatWouldTypeBeyondTheVisibleWidthAreRefused)
{
    edit->resize(40, edit->height());
    prepare("", 0, 0);
    BeepCounter beeps;
    QTest::keyClicks(edit, "12345678901234567890");
    // How many digits fit depends on the font, so the test asks only that some were accepted and
    // some refused.
    EXPECT_LT(edit->text().size(), 20);
    EXPECT_GT(edit->text().size(), 0);
    EXPECT_GT(beeps.count(), 0);
}

// The handler runs before the filter: it sees the full stop as typed, not as a comma. Changing 1
// to 2 types a 2, a null character drops the 9, and the full stop is then refused because there
// are no decimals.
TEST_F(NumEditTest, KeyPressHandlerSeesTheRawKeyAndMayChangeOrClearIt)
{
    QList<QChar> seen;
    edit->SetOnKeyPress([&](QChar &key) {
        seen << key;
        if (key == QLatin1Char('1'))
            key = QLatin1Char('2');
        else if (key == QLatin1Char('9'))
            key = QChar();
    });
    prepare("", 0, 0);
    QTest::keyClicks(edit, "19.");
    EXPECT_EQ(seen, (QList<QChar> { '1', '9', '.' }));
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
}

// Going from 2 decimals to 0 rounds 12,50 to 13, and the value follows the new text, so the half
// is lost for good.
TEST_F(NumEditTest, SettingValueOrDecimalsRewritesThePlainTextAndSelectsIt)
{
    edit->SetDecimals(2);
    edit->SetValue(12.5L);
    EXPECT_EQ(edit->text(), QStringLiteral("12,50"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12,50"));
    edit->SetDecimals(0);
    EXPECT_EQ(edit->text(), QStringLiteral("13"));
    EXPECT_EQ(edit->GetValue(), 13);
}

// A field that was never shown already reads 0, and its two zero limits mean no range.
TEST_F(NumEditTest, DefaultsAreTwoDecimalsRightAlignedWithSeparatorsAndNoRange)
{
    TNumEdit fresh;
    EXPECT_EQ(fresh.Decimals(), 2);
    EXPECT_EQ(fresh.Alignment(), Qt::AlignRight);
    EXPECT_TRUE(fresh.ShowSeparator());
    EXPECT_EQ(fresh.MinValue(), 0);
    EXPECT_EQ(fresh.MaxValue(), 0);
    EXPECT_EQ(fresh.GetValue(), 0);
}

TEST_F(NumEditTest, AlignmentAppliesToTheFocusedEditToo)
{
    edit->SetAlignment(Qt::AlignHCenter);
    EXPECT_EQ(edit->Alignment(), Qt::AlignHCenter);
    // This is QLineEdit's own alignment, which places the text during editing. The grab below runs
    // the painting without focus.
    EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignHCenter));
    focusByTab(other);
    EXPECT_FALSE(edit->grab().isNull());
}

// In an editable field the minus would toggle the sign and the letter would beep, so both effects
// must be absent here.
TEST_F(NumEditTest, ReadOnlyFieldTakesNoKeysAndDoesNotBeep)
{
    prepare("15", 0, 1);
    edit->setReadOnly(true);
    BeepCounter beeps;
    QTest::keyClicks(edit, "-7a");
    EXPECT_EQ(edit->text(), QStringLiteral("15"));
    EXPECT_EQ(beeps.count(), 0);
}

} // namespace
