/*
 * Checks the lookup's translated texts: column titles, found by the field name in the statement,
 * and the titles of the search operators. Portuguese is the language of the names themselves, so
 * there a title equals its name.
 */
#include "lookup/LookupTexts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using platform::i18n::Language;

namespace {

struct TitleCase
{
    const char *why;
    const char *fieldName;
    Language language;
    const char *title;
};

TEST(LookupTextsTest, ColumnTitlesFollowTheLanguageAndUnknownNamesShowAsTheyAre)
{
    // A name without an entry comes back unchanged, and so does one that differs only in case:
    // descrição stays as it is in English.
    const TitleCase cases[] = {
        { "Portuguese is the statements' own", "Descrição", Language::Portuguese, "Descrição" },
        { "a description in Spanish", "Descrição", Language::Spanish, "Descripción" },
        { "a code in English", "Código", Language::English, "Code" },
        { "a supplier's name in Spanish", "Razão Social", Language::Spanish, "Razón Social" },
        { "a name without a translation", "SEL", Language::English, "SEL" },
        { "names are compared exactly", "descrição", Language::English, "descrição" },
    };
    for (const TitleCase &c : cases) {
        EXPECT_EQ(lookup::columnTitle(QString::fromUtf8(c.fieldName), c.language),
                  QString::fromUtf8(c.title))
            << c.why;
    }
}

TEST(LookupTextsTest, OperatorsAreWordsInTheLanguageAndSymbolsAsTheyAre)
{
    // The order is the same in each language, so a position means the same operator: 3 is "=" in
    // all of them.
    EXPECT_EQ(
        lookup::operatorTitles(Language::Portuguese),
        QStringList({ "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>" }));
    EXPECT_EQ(lookup::operatorTitles(Language::Spanish),
              QStringList({ "Empieza", "Termina", "Contiene", "=", "<", "<=", ">", ">=", "<>" }));
    EXPECT_EQ(lookup::operatorTitles(Language::English),
              QStringList({ "Starts", "Ends", "Contains", "=", "<", "<=", ">", ">=", "<>" }));
}

} // namespace
