/*
 * Checks the key filter on plain values, without a widget. Each case gives a text, a caret or
 * selection and a key, and the filter answers with a rearranged text and caret, the key the edit
 * should go on to handle, and whether to beep. The filter does not insert the key itself, so the
 * expected texts are those just before the edit acts on it.
 */
#include "framework/NumEditKeyFilter.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using framework::NumEditFormat;
using framework::NumEditKeyFilter;
using framework::NumEditState;

namespace {

constexpr QChar backspace(NumEditKeyFilter::backspace);
constexpr QChar ctrlV(NumEditKeyFilter::ctrlV);
constexpr QChar ctrlC(NumEditKeyFilter::ctrlC);
// A default QChar is the null character: the edit receives no key, either because it was refused
// or because the filter has already done the work.
constexpr QChar cleared;

struct KeyCase
{
    const char *why;
    QString text;
    int decimals;
    QChar key;
    int selStart;
    int selLength;
    // The state the rules leave and the key the edit then receives.
    QString expectedText;
    // Compared with the start of the resulting selection. The length of that selection is not
    // compared.
    int expectedCaret;
    QChar expectedKey;
    bool beep;
};

// In "12,34" with the caret at 4, typing 5 drops the last decimal and passes the key on: the text
// is "12,3", and the edit's own insertion then makes it "12,35". A comma typed at 2 in "12345"
// keeps two digits behind the caret, giving "1234" and, once inserted, "12,34". A minus that
// toggles the sign is done entirely by the filter, so the key is cleared and the caret moves by
// one with its digit: "15" at 1 becomes "-15" at 2.
TEST(NumEditKeyFilterTest, KeysAreFilteredAndTheTextRearranged)
{
    const KeyCase cases[] = {
        { "a full stop types the decimal separator", "12", 2, '.', 2, 0, "12", 2, ',', false },
        { "a second separator moves the caret behind the first", "12,5", 2, ',', 1, 0, "12,5", 3,
          cleared, false },
        { "no separator without decimals", "12", 0, ',', 2, 0, "12", 2, cleared, true },
        { "no full stop without decimals either", "12", 0, '.', 2, 0, "12", 2, cleared, true },
        { "full decimals at the end refuse a digit", "12,34", 2, '5', 5, 0, "12,34", 5, cleared,
          true },
        { "inside full decimals the last digit drops", "12,34", 2, '5', 4, 0, "12,3", 4, '5',
          false },
        { "right behind the separator the last digit drops too", "12,34", 2, '5', 3, 0, "12,3", 3,
          '5', false },
        { "decimals not yet full take the digit", "12,3", 2, '9', 4, 0, "12,3", 4, '9', false },
        { "a digit replacing selected decimals is not limited", "12,34", 2, '5', 3, 2, "12,34", 3,
          '5', false },
        { "digits in the integer part are not limited", "12,34", 2, '5', 0, 0, "12,34", 0, '5',
          false },
        { "Backspace in full decimals drops nothing", "12,34", 2, backspace, 4, 0, "12,34", 4,
          backspace, false },
        { "Backspace at the end of full decimals works", "12,34", 2, backspace, 5, 0, "12,34", 5,
          backspace, false },
        { "pasting into full decimals drops nothing", "12,34", 2, ctrlV, 4, 0, "12,34", 4, ctrlV,
          false },
        { "copying passes", "12,34", 2, ctrlC, 5, 0, "12,34", 5, ctrlC, false },
        { "minus on a positive number puts the sign in front", "15", 0, '-', 1, 0, "-15", 2,
          cleared, false },
        { "minus on a negative number takes the sign away", "-15", 0, '-', 2, 0, "15", 1, cleared,
          false },
        { "minus in front of the sign leaves the caret at the start", "-15", 0, '-', 0, 0, "15", 0,
          cleared, false },
        { "minus on zero does nothing", "0", 0, '-', 1, 0, "0", 1, cleared, false },
        { "minus on the whole text selected replaces it", "0,00", 2, '-', 0, 4, "0,00", 0, '-',
          false },
        { "minus on an empty text types it", "", 0, '-', 0, 0, "", 0, '-', false },
        { "minus with part of the text selected toggles and drops the selection", "15", 0, '-', 0,
          1, "-15", 1, cleared, false },
        { "nothing goes in front of a minus sign", "-15", 0, '7', 0, 0, "-15", 0, cleared, true },
        { "behind the minus sign digits go in", "-15", 0, '7', 1, 0, "-15", 1, '7', false },
        { "a new separator cuts the digits beyond the decimal places", "12345", 2, ',', 2, 0,
          "1234", 2, ',', false },
        { "a separator with few digits after the caret cuts nothing", "123", 2, ',', 1, 0, "123", 1,
          ',', false },
        { "a separator replacing the whole text", "12345", 2, ',', 0, 5, "12345", 0, ',', false },
        { "letters are refused", "12", 2, 'a', 2, 0, "12", 2, cleared, true },
        { "Enter is refused like a letter", "12", 2, QChar(13), 2, 0, "12", 2, cleared, true },
        { "a text equal to the control's name reads 0, so minus does nothing", "NumEdit1", 0, '-',
          8, 0, "NumEdit1", 8, cleared, false },
    };
    const NumEditFormat brazilian(QLatin1Char(','), QLatin1Char('.'));
    for (const KeyCase &c : cases) {
        // Puts the reason of the case into the failure message, since all cases share the same
        // checks.
        SCOPED_TRACE(c.why);
        // The last argument is the control's name. The final case uses it as the text, which then
        // reads 0, so minus has no sign to toggle.
        const NumEditKeyFilter filter(brazilian, c.decimals, "NumEdit1");
        const auto result = filter.press({ c.text, c.selStart, c.selLength }, c.key);
        EXPECT_EQ(result.state.text, c.expectedText);
        EXPECT_EQ(result.state.selStart, c.expectedCaret);
        EXPECT_EQ(result.key, c.expectedKey);
        EXPECT_EQ(result.beep, c.beep);
    }
}

} // namespace
