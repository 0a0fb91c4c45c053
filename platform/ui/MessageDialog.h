#pragma once

#include <QFlags>
#include <QString>

class QWidget;

namespace platform::ui {

// The standard message dialogs. Captions and button texts come from the installed
// message-dialog texts (platform::i18n::MessageDialogTexts), so they follow the language the
// translated windows were switched to.
class MessageDialog
{
public:
    enum class Kind { Warning, Error, Information, Confirmation, Custom };

    enum class Button {
        None = 0, // the dialog was closed without a button
        Yes = 0x1,
        No = 0x2,
        OK = 0x4,
        Cancel = 0x8,
        Abort = 0x10,
        Retry = 0x20,
        Ignore = 0x40,
        All = 0x80,
        NoToAll = 0x100,
        YesToAll = 0x200,
        Help = 0x400,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    // A dialog captioned by its kind ("Warning", "Confirm", ...; Custom: the application's
    // name), buttons in the order of the enumeration, the first one the default. Esc and the
    // close box answer Cancel when present, else No, else OK; None when there is none of them.
    static Button show(const QString &text, Kind kind, Buttons buttons, QWidget *parent = nullptr);
    // The same with a caption of the caller's (".:: Advertência ::.").
    static Button showWithCaption(const QString &text, const QString &caption, Kind kind,
                                  Buttons buttons, QWidget *parent = nullptr);
    // A plain message box with the text and an OK button, captioned with the application's name.
    static void showMessage(const QString &text, QWidget *parent = nullptr);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MessageDialog::Buttons)

} // namespace platform::ui
