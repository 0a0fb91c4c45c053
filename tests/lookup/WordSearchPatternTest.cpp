/*
 * Checks how the text of a word search and its mode become a LIKE pattern, including the patterns
 * that an empty text gives in each mode.
 */
#include "lookup/WordSearchPattern.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using lookup::WordSearchMode;

namespace {

struct PatternCase
{
    const char *text;
    WordSearchMode mode;
    const char *pattern;
};

TEST(WordSearchPatternTest, TextIsRaisedTrimmedAndWrappedInPercentSigns)
{
    // Accented letters are not raised, so "ção" becomes "çãO", and the quote is left as it is.
    const PatternCase cases[] = {
        { "", WordSearchMode::Content, "%%" },
        { "", WordSearchMode::StartsWith, "%" },
        { "", WordSearchMode::EndsWith, "%" },
        { " obra ", WordSearchMode::Content, "%OBRA%" },
        { "obra", WordSearchMode::StartsWith, "OBRA%" },
        { "obra", WordSearchMode::EndsWith, "%OBRA" },
        { "ção x'", WordSearchMode::Content, "%çãO X'%" },
    };
    for (const PatternCase &c : cases) {
        EXPECT_EQ(lookup::wordSearchPattern(QString::fromUtf8(c.text), c.mode),
                  QString::fromUtf8(c.pattern))
            << c.text;
    }
}

} // namespace
