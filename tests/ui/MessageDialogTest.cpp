/*
 * Checks the captions, button texts, icon and answers of message dialogs. Each test puts up a
 * watcher first and then calls the dialog, which blocks until the watcher, driven by a timer in
 * the dialog's own event loop, has recorded the box and clicked a button. Tests about language
 * first run switchTo, which passes the choice from the dispatcher through the translator to the
 * dialog texts. Those texts are shared beyond a single fixture, so the fixture puts the Portuguese
 * ones back when it ends.
 */
#include "platform/ui/MessageDialog.h"
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/i18n/MessageDialogTexts.h"
#include "platform/i18n/WindowTranslator.h"

#include "support/QtPrinters.h"
#include "ui/MessageBoxWatcher.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using platform::i18n::Language;
using platform::i18n::LanguageDispatcher;
using platform::i18n::MessageDialogTexts;
using platform::i18n::WindowTranslator;
using platform::ui::MessageDialog;
using Button = platform::ui::MessageDialog::Button;
using Kind = platform::ui::MessageDialog::Kind;

namespace {

// The order of buttons in a message box depends on the platform's layout, so both the seen and the
// expected texts are sorted before they are compared.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A translated window switched to a language, as the report window is when the host picks one.
class MessageDialogTest : public testing::Test
{
protected:
    MessageDialogTest() { translator.setTranslatesMessageDialogs(true); }
    // Without this, the language of one test would carry over into the next, and several tests
    // show dialogs without calling switchTo.
    ~MessageDialogTest() override
    {
        MessageDialogTexts::install(MessageDialogTexts::forLanguage(Language::Portuguese));
    }

    // The translator is registered before the language changes, so that it is there to hear of the
    // change. The caption test calls this once per case on the same objects, so repeated
    // registration has to be harmless.
    void switchTo(Language language)
    {
        translator.registerWith(&dispatcher);
        dispatcher.setActiveLanguage(language);
    }

    QWidget window;
    WindowTranslator translator { &window };
    LanguageDispatcher dispatcher;
};

struct CaptionCase
{
    Language language;
    Kind kind;
    QString caption;
};

TEST_F(MessageDialogTest, CaptionFollowsTheLanguageOfTheTranslatedWindows)
{
    // The Portuguese rows expect English captions: "Warning" and "Confirm" are the intended texts,
    // not leftovers. Languages change back to back on one fixture, so each switch must replace the
    // texts of the one before.
    const CaptionCase cases[] = {
        { Language::Portuguese, Kind::Warning, "Warning" },
        { Language::Portuguese, Kind::Confirmation, "Confirm" },
        { Language::Spanish, Kind::Warning, "Advertencia" },
        { Language::Spanish, Kind::Error, "Error" },
        { Language::Spanish, Kind::Information, QStringLiteral("Información") },
        { Language::Spanish, Kind::Confirmation, "Confirmar" },
        { Language::English, Kind::Information, "Information" },
    };
    for (const CaptionCase &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        switchTo(c.language);
        // A new watcher for each case starts with an empty record, so exactly one box is expected
        // each time.
        MessageBoxWatcher boxes;
        MessageDialog::show("texto", c.kind, Button::OK);
        ASSERT_EQ(boxes.seen().size(), 1);
        EXPECT_EQ(boxes.seen()[0].caption, c.caption);
    }
}

TEST_F(MessageDialogTest, ButtonTextsInSpanish)
{
    switchTo(Language::Spanish);
    MessageBoxWatcher boxes;
    // All eleven buttons appear in one box, so a single comparison covers every Spanish text,
    // ampersands included.
    MessageDialog::show("texto", Kind::Confirmation,
                        Button::Yes | Button::No | Button::OK | Button::Cancel | Button::Abort
                            | Button::Retry | Button::Ignore | Button::All | Button::NoToAll
                            | Button::YesToAll | Button::Help);
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(sorted(boxes.seen()[0].buttons),
              sorted({ QStringLiteral("&Sí"), "&No", "OK", "Cancelar", "&Abortar", "&Reintente",
                       "&Pasar por alto", "&Todo", "N&o a todo", QStringLiteral("Sí &a todo"),
                       "&Ayudar" }));
}

TEST_F(MessageDialogTest, PortugueseButtonsKeepTheEnglishWords)
{
    switchTo(Language::Portuguese);
    MessageBoxWatcher boxes;
    MessageDialog::show("texto", Kind::Confirmation, Button::Yes | Button::No | Button::Cancel);
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(sorted(boxes.seen()[0].buttons), sorted({ "&Yes", "&No", "Cancel" }));
}

TEST_F(MessageDialogTest, AnswerIsTheClickedButton)
{
    // The watcher compares whole button texts, so the answer has to carry the ampersand.
    MessageBoxWatcher boxes("&No");
    EXPECT_EQ(MessageDialog::show("Deseja visualizar a planilha?", Kind::Confirmation,
                                  Button::Yes | Button::No),
              Button::No);
}

TEST_F(MessageDialogTest, EscAnswersCancelWhenPresentElseNoElseOK)
{
    MessageBoxWatcher boxes; // answers with the escape button
    // One watcher answers the three boxes in turn. Dropping Cancel from the set makes Esc mean No,
    // and with OK alone it means OK.
    EXPECT_EQ(
        MessageDialog::show("t", Kind::Confirmation, Button::Yes | Button::No | Button::Cancel),
        Button::Cancel);
    EXPECT_EQ(MessageDialog::show("t", Kind::Confirmation, Button::Yes | Button::No), Button::No);
    EXPECT_EQ(MessageDialog::show("t", Kind::Warning, Button::OK), Button::OK);
}

TEST_F(MessageDialogTest, CallerCaptionAndIconAreKept)
{
    MessageBoxWatcher boxes;
    // The given caption replaces the one the kind would supply, while the kind still picks the
    // icon.
    MessageDialog::showWithCaption(QStringLiteral("Não foi possível"),
                                   QStringLiteral(".:: Advertência ::."), Kind::Warning,
                                   Button::OK);
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen()[0].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
}

} // namespace
