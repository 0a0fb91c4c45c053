#pragma once

#include <QString>

namespace platform::i18n {

// The user-interface languages, numbered as the host selects them.
enum class Language { Portuguese = 1, Spanish = 2, English = 3 };

constexpr int languageCount = 3;

// The language numbered n; a number outside 1..3 selects Portuguese, the language every window
// is built in, so that a bad host setting never leaves a window without texts.
Language languageFromNumber(int n);

// "Portuguese", "Spanish" or "English".
QString languageName(Language language);

// 0-based position of the language in per-language text tables.
constexpr int languageIndex(Language language)
{
    return static_cast<int>(language) - 1;
}

} // namespace platform::i18n
