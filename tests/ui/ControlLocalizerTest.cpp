/*
 * Checks how ControlLocalizer reads INI-like text, with one section per language, and answers
 * lookups by key with a built-in fallback. Each test builds its own localizer and loads text into
 * it; text() gives the loaded words only once the localizer is active, and from the selected
 * section.
 */
#include "platform/i18n/ControlLocalizer.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using platform::i18n::ControlLocalizer;

namespace {

// Mixes a comment line, a blank line, LF and CRLF endings and a section name in UTF-8. The English
// section lacks cxSDatePopupClear on purpose, so a lookup there has to fall back.
const QByteArray twoLanguages = "; translated control texts\n"
                                "[English]\n"
                                "cxSDatePopupToday=Today!\n"
                                "\n"
                                "[Portugu\xc3\xaas]\r\n"
                                "cxSDatePopupToday=Hoje\r\n"
                                "cxSDatePopupClear=Limpar\r\n";

TEST(ControlLocalizerTest, InactiveLocalizerGivesTheBuiltInText)
{
    ControlLocalizer localizer;
    localizer.loadFromText(twoLanguages);
    EXPECT_EQ(localizer.text("cxSDatePopupToday", "Today"), QStringLiteral("Today"));
}

TEST(ControlLocalizerTest, LanguagesAreTheFilesSectionsInFileOrder)
{
    ControlLocalizer localizer;
    localizer.loadFromText(twoLanguages);
    EXPECT_EQ(localizer.languageNames(), (QStringList { "English", QStringLiteral("Português") }));
}

TEST(ControlLocalizerTest, SelectedLanguageGivesItsTextsAndBuiltInForTheMissingOnes)
{
    ControlLocalizer localizer;
    localizer.loadFromText(twoLanguages);
    localizer.selectLanguage(0);
    localizer.setActive(true);
    EXPECT_EQ(localizer.text("cxSDatePopupToday", "Today"), QStringLiteral("Today!"));
    // The key exists only in the Portuguese section; the built-in text is used rather than another
    // language's.
    EXPECT_EQ(localizer.text("cxSDatePopupClear", "Clear"), QStringLiteral("Clear"));
    localizer.selectLanguage(1);
    EXPECT_EQ(localizer.text("cxSDatePopupToday", "Today"), QStringLiteral("Hoje"));
    EXPECT_EQ(localizer.text("cxSDatePopupClear", "Clear"), QStringLiteral("Limpar"));
}

TEST(ControlLocalizerTest, IndexBeyondTheLastSelectsTheLast)
{
    ControlLocalizer localizer;
    localizer.loadFromText("[Only]\ncxSDatePopupToday=Hoy\n");
    // One section is loaded, so index 1 is past the end and is brought down to 0.
    localizer.selectLanguage(1);
    localizer.setActive(true);
    EXPECT_EQ(localizer.selectedLanguage(), 0);
    EXPECT_EQ(localizer.text("cxSDatePopupToday", "Today"), QStringLiteral("Hoy"));
}

TEST(ControlLocalizerTest, FileInTheWindowsCodePageIsReadAsLatin1)
{
    ControlLocalizer localizer;
    // A lone F1 byte followed by a plain letter is not valid UTF-8, so these bytes can only give ñ
    // when read as Latin-1.
    localizer.loadFromText("[Espa\xf1ol]\ncxSDatePopupClear=Borrar a\xf1o\n");
    // No language is selected here: after loading, the first section already answers.
    localizer.setActive(true);
    EXPECT_EQ(localizer.languageNames(), QStringList { QStringLiteral("Español") });
    EXPECT_EQ(localizer.text("cxSDatePopupClear", "Clear"), QStringLiteral("Borrar año"));
}

TEST(ControlLocalizerTest, UnreadableFileChangesNothing)
{
    ControlLocalizer localizer;
    localizer.loadFromText("[Only]\ncxSDatePopupToday=Hoy\n");
    // A failed load returns false and keeps the sections loaded before it.
    EXPECT_FALSE(localizer.loadFromFile("/nonexistent/traducaodevexpress.ini"));
    EXPECT_EQ(localizer.languageNames(), QStringList { QStringLiteral("Only") });
}

} // namespace
