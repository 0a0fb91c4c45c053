#pragma once

#include <QString>

namespace lookup {

// How the oldest lookup matches its search text: anywhere in the value, at its start, at
// its end.
enum class WordSearchMode { Content, StartsWith, EndsWith };

// The value bound to the parameter WordSearch: the text with a-z raised and blanks at both
// ends removed, with percent signs where the rest of the value may stand ("%T%", "T%", "%T").
// The text never becomes part of the statement.
QString wordSearchPattern(const QString &text, WordSearchMode mode);

} // namespace lookup
