#include "framework/NumEditKeyFilter.h"

#include <algorithm>

namespace framework {

namespace {

bool wholeTextSelected(const NumEditState &state)
{
    return state.selLength == state.text.size();
}

// Backspace and the clipboard keys edit or copy text without typing a character.
bool typesNoCharacter(QChar key)
{
    const char16_t code = key.unicode();
    return code == NumEditKeyFilter::backspace || code == NumEditKeyFilter::ctrlC
        || code == NumEditKeyFilter::ctrlV || code == NumEditKeyFilter::ctrlX;
}

// Moving the caret drops the selection; a caret before the text stands at its start (the
// minus removed from in front of the caret).
void placeCaret(NumEditState &state, int position)
{
    state.selStart = std::clamp(position, 0, int(state.text.size()));
    state.selLength = 0;
}

} // namespace

NumEditKeyFilter::NumEditKeyFilter(const NumEditFormat &format, int decimals,
                                   const QString &componentName)
    : m_format(format)
    , m_decimals(decimals)
    , m_componentName(componentName)
{
}

long double NumEditKeyFilter::valueOf(const NumEditState &state) const
{
    return m_format.textToValue(state.text, m_componentName);
}

// The steps, in order; a refused key beeps and is cleared, and the steps after it do not run.
// Example with 2 decimals: "12,34", caret between 3 and 4, key '5': the decimal places are
// full, so the last digit drops ("12,3", caret kept) and the edit then types the 5: "12,35".
NumEditKeyResult NumEditKeyFilter::press(const NumEditState &state, QChar key) const
{
    NumEditKeyResult result { state, key, false };
    // 1. Filter the key.
    if (!filterKey(result.state, result.key)) {
        result.key = QChar();
        result.beep = true;
        return result;
    }
    // 2. The minus key toggles the sign wherever the caret is.
    if (result.key == QLatin1Char('-'))
        toggleSign(result.state, result.key);
    // 3. The decimal separator goes where a number can take it.
    if (!result.key.isNull() && result.key == m_format.decimalSeparator())
        handleDecimalSeparator(result.state, result.key);
    // 4. Typing into full decimal places keeps their number.
    if (!result.key.isNull() && !typesNoCharacter(result.key) && !limitDecimals(result.state)) {
        result.key = QChar();
        result.beep = true;
    }
    return result;
}

bool NumEditKeyFilter::filterKey(const NumEditState &state, QChar &key) const
{
    const QChar separator = m_format.decimalSeparator();
    if (key == QLatin1Char(',') || key == QLatin1Char('.'))
        key = separator;
    const bool allowed = typesNoCharacter(key) || key == QLatin1Char(',') || key == QLatin1Char('-')
        || key == QLatin1Char('.') || key == separator
        || (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
    if (!allowed)
        return false;
    // Nothing may be typed in front of a minus sign.
    if (valueOf(state) < 0 && state.selStart == 0 && state.selLength == 0
        && key != QLatin1Char('-'))
        return false;
    return !(key == separator && m_decimals == 0);
}

void NumEditKeyFilter::toggleSign(NumEditState &state, QChar &key) const
{
    // With the whole text selected the minus replaces it.
    if (wholeTextSelected(state))
        return;
    const int caret = state.selStart;
    const int length = int(state.text.size());
    const long double value = valueOf(state);
    if (value > 0)
        state.text.prepend(QLatin1Char('-'));
    else if (value < 0)
        state.text.remove(0, 1);
    placeCaret(state, caret + int(state.text.size()) - length);
    key = QChar();
}

void NumEditKeyFilter::handleDecimalSeparator(NumEditState &state, QChar &key) const
{
    const int separatorAt = int(state.text.indexOf(m_format.decimalSeparator()));
    if (separatorAt >= 0 && !wholeTextSelected(state)) {
        placeCaret(state, separatorAt + 1);
        key = QChar();
    } else if (wholeTextSelected(state)) {
        // The separator replaces the text.
    } else if (state.selStart + m_decimals < state.text.size()) {
        // Digits beyond the decimal places the new separator would leave are cut.
        const int caret = state.selStart;
        state.text.truncate(caret + m_decimals);
        placeCaret(state, caret);
    }
}

bool NumEditKeyFilter::limitDecimals(NumEditState &state) const
{
    const int separator = int(state.text.indexOf(m_format.decimalSeparator())) + 1; // 1-based
    const int length = int(state.text.size());
    const int caret = state.selStart;
    if (separator == 0 || caret < separator || length - separator < m_decimals
        || state.selLength != 0)
        return true;
    if (caret == length)
        return false;
    state.text.chop(1);
    placeCaret(state, caret);
    return true;
}

} // namespace framework
