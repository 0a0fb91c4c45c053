/*
 * Checks how a language chosen in LanguageDispatcher reaches windows, message dialogs and texts
 * that belong to Qt. Each window's WindowTranslator holds three wordings per property, and
 * registering it with a dispatcher applies the active language at once and on later switches. The
 * tests destroy the window first and then the dispatcher first, as either may outlive the other.
 * The last part covers texts without a window translator, such as key names, month names and
 * conversion errors, which are global and have to be set back to Portuguese.
 */
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/core/Error.h"
#include "platform/core/NumberText.h"
#include "platform/i18n/InterfaceLanguage.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/MessageDialogTexts.h"
#include "platform/i18n/WindowTranslator.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using platform::i18n::Language;
using platform::i18n::LanguageDispatcher;
using platform::i18n::languageFromNumber;
using platform::i18n::MessageDialogTexts;
using platform::i18n::WindowTranslator;

namespace {

// A window with a caption and one button, translated as the print window's texts are.
class TranslatedWindow : public QWidget
{
public:
    TranslatedWindow()
        : button(new QPushButton("&Sair", this))
        , translator(new WindowTranslator(this))
    {
        // The button needs its object name before addText, which looks the element up by that name
        // and throws when it finds none. An empty name means the window itself. The wordings stand
        // in the order Portuguese, Spanish, English.
        setWindowTitle("Relatorio");
        button->setObjectName("B_Sair");
        translator->addText({}, "windowTitle", { "Relatorio", "Reporte", "Report" });
        translator->addText("B_Sair", "text", { "&Sair", "&Salir", "E&xit" });
        translator->addText("B_Sair", "toolTip",
                            { "Fechar a janela", "Cierre la ventana", "Close the window" });
    }

    // Both objects are created with the window as parent, so these are plain pointers that the
    // window's destruction makes invalid.
    QPushButton *button;
    WindowTranslator *translator;
};

TEST(LanguageTest, NumbersOutsideOneToThreeSelectPortuguese)
{
    // Only 2 and 3 lead away from Portuguese; zero, negative and too large numbers fall back to it
    // instead of failing.
    const std::pair<int, Language> cases[] = {
        { 1, Language::Portuguese }, { 2, Language::Spanish },    { 3, Language::English },
        { 0, Language::Portuguese }, { 4, Language::Portuguese }, { -2, Language::Portuguese },
    };
    for (const auto &[number, language] : cases)
        EXPECT_EQ(languageFromNumber(number), language) << number;
}

TEST(LanguageDispatcherTest, ActiveLanguageIsPortugueseAtCreation)
{
    LanguageDispatcher dispatcher;
    EXPECT_EQ(dispatcher.activeLanguage(), Language::Portuguese);
}

TEST(LanguageDispatcherTest, SwitchingTheLanguageRelabelsEveryRegisteredWindow)
{
    LanguageDispatcher dispatcher;
    TranslatedWindow first;
    TranslatedWindow second;
    // Registers two windows, so a dispatcher that kept only the latest one would fail on the
    // first.
    first.translator->registerWith(&dispatcher);
    second.translator->registerWith(&dispatcher);

    dispatcher.setActiveLanguage(Language::English);
    for (const TranslatedWindow *window : { &first, &second }) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Report"));
        EXPECT_EQ(window->button->text(), QStringLiteral("E&xit"));
        EXPECT_EQ(window->button->toolTip(), QStringLiteral("Close the window"));
    }
    // Switching back shows that the Portuguese wording is kept by the translator and not lost when
    // the property is overwritten.
    dispatcher.setActiveLanguage(Language::Portuguese);
    EXPECT_EQ(first.button->text(), QStringLiteral("&Sair"));
}

TEST(LanguageDispatcherTest, WindowRegisteredLaterTakesTheActiveLanguageAtOnce)
{
    LanguageDispatcher dispatcher;
    // The language is set before the window exists, so registration alone has to relabel it.
    dispatcher.setActiveLanguage(Language::Spanish);
    TranslatedWindow window;
    window.translator->registerWith(&dispatcher);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Reporte"));
    EXPECT_EQ(window.translator->language(), Language::Spanish);
}

TEST(LanguageDispatcherTest, DestroyedWindowLeavesTheDispatcher)
{
    LanguageDispatcher dispatcher;
    // Held by pointer so that the window can be destroyed while the dispatcher lives on.
    auto window = std::make_unique<TranslatedWindow>();
    window->translator->registerWith(&dispatcher);
    EXPECT_EQ(dispatcher.translatorCount(), 1);
    window.reset();
    EXPECT_EQ(dispatcher.translatorCount(), 0);
    // The switch goes through the registered translators; one left behind would be used here after
    // its destruction.
    EXPECT_NO_FATAL_FAILURE(dispatcher.setActiveLanguage(Language::English));
}

TEST(LanguageDispatcherTest, WindowOutlivesItsDispatcher)
{
    TranslatedWindow window;
    {
        // The inner scope ends the dispatcher first. The translator must then drop its link to it
        // and still work by itself through setLanguage.
        LanguageDispatcher dispatcher;
        window.translator->registerWith(&dispatcher);
    }
    window.translator->setLanguage(Language::English);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Report"));
}

TEST(TranslatorTest, MisspeltElementOrPropertyIsRefusedWhenAdded)
{
    TranslatedWindow window;
    // The element and the property are checked apart: first an unknown object name, then a
    // property that QPushButton does not have. Failing at once shows a misspelling when the window
    // is built, not when the language changes.
    EXPECT_THROW(window.translator->addText("B_Sairr", "text", { "a", "b", "c" }), platform::Error);
    EXPECT_THROW(window.translator->addText("B_Sair", "caption", { "a", "b", "c" }),
                 platform::Error);
}

TEST(TranslatorTest, OnlyATranslatorCarryingThemInstallsMessageDialogTexts)
{
    TranslatedWindow plain;
    plain.translator->setLanguage(Language::Spanish);
    // A translator does not touch the message dialogs' texts unless told to, so switching this
    // window to Spanish leaves the default in place.
    EXPECT_EQ(MessageDialogTexts::installed().warning, QStringLiteral("Warning"));

    TranslatedWindow carrying;
    carrying.translator->setTranslatesMessageDialogs(true);
    carrying.translator->setLanguage(Language::Spanish);
    EXPECT_EQ(MessageDialogTexts::installed().warning, QStringLiteral("Advertencia"));
    // The installed texts are global. Going back to Portuguese checks the return to the default
    // and also restores it for other tests.
    carrying.translator->setLanguage(Language::Portuguese);
    EXPECT_EQ(MessageDialogTexts::installed().warning, QStringLiteral("Warning"));
}

TEST(MessageDialogTextsTest, PortugueseHoldsTheEnglishWords)
{
    // Message dialogs show English words under Portuguese as well, which is why the test above
    // expects Warning after switching back.
    EXPECT_EQ(MessageDialogTexts::forLanguage(Language::Portuguese),
              MessageDialogTexts::forLanguage(Language::English));
    const MessageDialogTexts spanish = MessageDialogTexts::forLanguage(Language::Spanish);
    EXPECT_EQ(spanish.ignore, QStringLiteral("&Pasar por alto"));
    EXPECT_EQ(spanish.yesToAll, QStringLiteral("Sí &a todo"));
    EXPECT_EQ(spanish.help, QStringLiteral("&Ayudar"));
}

} // namespace

namespace {

// One language with the texts expected from each source: the module's conversion error, the
// locale's month name and Qt's translated strings.
struct QtTextsCase
{
    const char *name;
    Language language;
    const char *conversionMessage;
    const char *januaryInCalendars;
    const char *spaceKeyName; // as Qt's own catalogue for the language names it
    bool qtTextsTranslated;
    const char *printDialogPages; // the print dialog's option of a page list
};

class QtOwnTextsTest : public testing::TestWithParam<QtTextsCase>
{
protected:
    // The selected language changes texts for the whole process, so it is put back while the
    // dispatcher still exists; members are destroyed only after TearDown.
    void TearDown() override { dispatcher.setActiveLanguage(Language::Portuguese); }

    LanguageDispatcher dispatcher;
};

// Texts no window translator owns: Qt's own key names and dialogs, the calendar's names and
// the module's conversion messages follow the language the dispatcher selects.
TEST_P(QtOwnTextsTest, FollowTheSelectedLanguage)
{
    dispatcher.setActiveLanguage(GetParam().language);

    try {
        // Fails on purpose to get the message. If it returned instead, the catch block would be
        // skipped and the message never checked, hence the explicit failure.
        platform::strToFloat("abc");
        ADD_FAILURE() << "abc read as a number";
    } catch (const platform::Error &error) {
        EXPECT_EQ(error.message(), GetParam().conversionMessage);
    }
    EXPECT_EQ(platform::i18n::interfaceLocale().standaloneMonthName(1),
              QString::fromUtf8(GetParam().januaryInCalendars));
    EXPECT_EQ(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
              QString::fromUtf8(GetParam().spaceKeyName));
    // translate() returns the source text when no translation is found, so a result that differs
    // from it proves that a Qt catalogue is loaded. English needs none and keeps &Print.
    const QString printDialogButton = QCoreApplication::translate("QPrintDialog", "&Print");
    EXPECT_EQ(printDialogButton != QStringLiteral("&Print"), GetParam().qtTextsTranslated);
    // Compared by its exact words, as the option is expected in Portuguese and Spanish alike as
    // Páginas.
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Pages"),
              QString::fromUtf8(GetParam().printDialogPages));
}

// The three cases run through the same checks; for abc the error quotes the input and words the
// rest in the selected language.
const QtTextsCase qtTextsCases[] = {
    { "Portuguese", Language::Portuguese, "'abc' não é um valor de ponto flutuante válido",
      "janeiro", "Espaço", true, "Páginas" },
    { "Spanish", Language::Spanish, "'abc' no es un valor de coma flotante válido", "enero",
      "Espacio", true, "Páginas" },
    { "English", Language::English, "'abc' is not a valid floating point value", "January", "Space",
      false, "Pages" },
};

INSTANTIATE_TEST_SUITE_P(Languages, QtOwnTextsTest, testing::ValuesIn(qtTextsCases),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
