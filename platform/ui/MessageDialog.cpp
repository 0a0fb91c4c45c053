/*
 * Builds a modal QMessageBox from a kind and a set of button flags, then maps the clicked button
 * back to its flag. Every dialog goes through showWithCaption: show only adds a caption derived
 * from the kind, and showMessage the application's name with a single OK. One table drives button
 * creation, and the pairs recorded there serve both the choice of the escape button and the
 * reading of the answer. Texts are read from the installed set at each call, so nothing here holds
 * on to a language.
 */
#include "platform/ui/MessageDialog.h"

#include "platform/i18n/MessageDialogTexts.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace platform::ui {

using platform::i18n::MessageDialogTexts;

namespace {

// The text field points to a member of MessageDialogTexts, not to a string, so the constant table
// stays free of wording until a dialog is built.
struct ButtonEntry
{
    MessageDialog::Button button;
    QString MessageDialogTexts::*text;
    QMessageBox::ButtonRole role;
};

// Enumeration order is the order on screen.
const std::array<ButtonEntry, 11> buttonEntries { {
    { MessageDialog::Button::Yes, &MessageDialogTexts::yes, QMessageBox::YesRole },
    { MessageDialog::Button::No, &MessageDialogTexts::no, QMessageBox::NoRole },
    { MessageDialog::Button::OK, &MessageDialogTexts::ok, QMessageBox::AcceptRole },
    { MessageDialog::Button::Cancel, &MessageDialogTexts::cancel, QMessageBox::RejectRole },
    { MessageDialog::Button::Abort, &MessageDialogTexts::abort, QMessageBox::RejectRole },
    { MessageDialog::Button::Retry, &MessageDialogTexts::retry, QMessageBox::AcceptRole },
    { MessageDialog::Button::Ignore, &MessageDialogTexts::ignore, QMessageBox::AcceptRole },
    { MessageDialog::Button::All, &MessageDialogTexts::all, QMessageBox::YesRole },
    { MessageDialog::Button::NoToAll, &MessageDialogTexts::noToAll, QMessageBox::NoRole },
    { MessageDialog::Button::YesToAll, &MessageDialogTexts::yesToAll, QMessageBox::YesRole },
    { MessageDialog::Button::Help, &MessageDialogTexts::help, QMessageBox::HelpRole },
} };

QString applicationCaption()
{
    return QGuiApplication::applicationDisplayName();
}

// Custom leaves the switch and gets the application's display name.
QString kindCaption(MessageDialog::Kind kind)
{
    const MessageDialogTexts &texts = MessageDialogTexts::installed();
    switch (kind) {
    case MessageDialog::Kind::Warning:
        return texts.warning;
    case MessageDialog::Kind::Error:
        return texts.error;
    case MessageDialog::Kind::Information:
        return texts.information;
    case MessageDialog::Kind::Confirmation:
        return texts.confirm;
    case MessageDialog::Kind::Custom:
        break;
    }
    return applicationCaption();
}

QMessageBox::Icon kindIcon(MessageDialog::Kind kind)
{
    switch (kind) {
    case MessageDialog::Kind::Warning:
        return QMessageBox::Warning;
    case MessageDialog::Kind::Error:
        return QMessageBox::Critical;
    case MessageDialog::Kind::Information:
        return QMessageBox::Information;
    case MessageDialog::Kind::Confirmation:
        return QMessageBox::Question;
    case MessageDialog::Kind::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageDialog::Button MessageDialog::show(const QString &text, Kind kind, Buttons buttons,
                                          QWidget *parent)
{
    return showWithCaption(text, kindCaption(kind), kind, buttons, parent);
}

MessageDialog::Button MessageDialog::showWithCaption(const QString &text, const QString &caption,
                                                     Kind kind, Buttons buttons, QWidget *parent)
{
    QMessageBox box(kindIcon(kind), caption, text, QMessageBox::NoButton, parent);
    const MessageDialogTexts &texts = MessageDialogTexts::installed();
    std::vector<std::pair<QAbstractButton *, Button>> shown;
    for (const ButtonEntry &entry : buttonEntries) {
        if (!buttons.testFlag(entry.button))
            continue;
        QPushButton *pushButton = box.addButton(texts.*entry.text, entry.role);
        // The list is empty only at the first match, so the earliest table entry becomes the
        // default: for No | Yes it is Yes, whatever order the caller wrote the flags in.
        if (shown.empty())
            box.setDefaultButton(pushButton);
        shown.emplace_back(pushButton, entry.button);
    }
    // The first of these that was added wins: Yes | No | Cancel gives Cancel, Yes | No gives No.
    for (Button escape : { Button::Cancel, Button::No, Button::OK }) {
        const auto it = std::find_if(shown.begin(), shown.end(), [escape](const auto &entry) {
            return entry.second == escape;
        });
        if (it != shown.end()) {
            box.setEscapeButton(it->first);
            break;
        }
    }
    box.exec();
    // For buttons added with a text and role, exec's return value is opaque, so the answer is
    // found by comparing pointers. The box owns the buttons and outlives this loop, which keeps
    // the pointers valid.
    for (const auto &[pushButton, button] : shown) {
        if (box.clickedButton() == pushButton)
            return button;
    }
    return Button::None;
}

void MessageDialog::showMessage(const QString &text, QWidget *parent)
{
    showWithCaption(text, applicationCaption(), Kind::Custom, Button::OK, parent);
}

} // namespace platform::ui
