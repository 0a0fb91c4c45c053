#pragma once

#include "framework/NumEditFormat.h"

#include <QChar>
#include <QString>

namespace framework {

// What the key rules see of the edit: its text and selection (the caret is selStart; a
// selection of the text's whole length counts as "the whole text selected", an empty text
// included).
struct NumEditState
{
    QString text;
    int selStart = 0;
    int selLength = 0;

    bool operator==(const NumEditState &) const = default;
};

// The outcome of one key: the edit's state after the rules rearranged it, the key the edit
// then receives (a null QChar when the key was cleared) and whether a refusal beeps.
struct NumEditKeyResult
{
    NumEditState state;
    QChar key;
    bool beep = false;
};

// The numeric edit's keystroke rules, without a widget. A key is a character as the edit
// receives it: printable characters, Backspace (8) and the clipboard keys Ctrl+C (3), Ctrl+V
// (22), Ctrl+X (24); Enter (13), Esc (27) and other control characters are refused like
// letters.
class NumEditKeyFilter
{
public:
    static constexpr char16_t ctrlC = 3;
    static constexpr char16_t backspace = 8;
    static constexpr char16_t ctrlV = 22;
    static constexpr char16_t ctrlX = 24;

    NumEditKeyFilter(const NumEditFormat &format, int decimals, const QString &componentName);

    NumEditKeyResult press(const NumEditState &state, QChar key) const;

private:
    bool filterKey(const NumEditState &state, QChar &key) const;
    void toggleSign(NumEditState &state, QChar &key) const;
    void handleDecimalSeparator(NumEditState &state, QChar &key) const;
    bool limitDecimals(NumEditState &state) const;

    long double valueOf(const NumEditState &state) const;

    NumEditFormat m_format;
    int m_decimals;
    QString m_componentName;
};

} // namespace framework
