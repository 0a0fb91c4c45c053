#include "framework/StatementText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct QuoteCase
{
    const char *why;
    QString text;
    QString name;
    QString literal;
};

TEST(StatementTextTest, QuotesAreDoubledInsideTheirOwnKindOfQuotes)
{
    const QuoteCase cases[] = {
        { "plain", "Descrição", "\"Descrição\"", "'Descrição'" },
        { "empty", "", "\"\"", "''" },
        { "single quotes", "x' or '1'='1", "\"x' or '1'='1\"", "'x'' or ''1''=''1'" },
        { "double quotes", "a\"b", "\"a\"\"b\"", "'a\"b'" },
        { "a closing quote and comment", "a\" from t --", "\"a\"\" from t --\"",
          "'a\" from t --'" },
    };
    for (const QuoteCase &c : cases) {
        EXPECT_EQ(framework::quotedName(c.text), c.name) << c.why;
        EXPECT_EQ(framework::quotedLiteral(c.text), c.literal) << c.why;
    }
}

TEST(StatementTextTest, OnlyUnaccentedLettersChangeCase)
{
    EXPECT_EQ(framework::raiseAsciiLetters("água çz_%1"), QStringLiteral("áGUA çZ_%1"));
    EXPECT_EQ(framework::lowerAsciiLetters("ÁGUA ÇZ_%1"), QStringLiteral("Água Çz_%1"));
}

} // namespace
