/*
 * Checks the clipboard round trip and the replaceable beep.
 */
#include "platform/ui/Beep.h"
#include "platform/ui/Clipboard.h"

#include "support/QtPrinters.h"
#include "ui/BeepCounter.h"

#include <gtest/gtest.h>

using platform::ui::Beep;
using platform::ui::Clipboard;

namespace {

TEST(ClipboardTest, TextPutOnTheClipboardIsReadBackWithAccentsAndLineBreaks)
{
    const QString text = QStringLiteral("****** Mensagem Técnica ******\nORA-00942\n");
    Clipboard::setText(text);
    EXPECT_EQ(Clipboard::text(), text);
}

TEST(BeepTest, HookTakesThePlaceOfTheSoundUntilRemoved)
{
    {
        BeepCounter outer;
        {
            // The inner counter's hook replaces the outer one, so this beep must not reach outer.
            BeepCounter inner;
            Beep::sound();
            EXPECT_EQ(inner.count(), 1);
        }
        Beep::sound();
        EXPECT_EQ(outer.count(), 1);
    }
    // setHook returns the hook it replaces: an empty one shows that outer restored the initial
    // state.
    EXPECT_FALSE(Beep::setHook({}));
}

} // namespace
