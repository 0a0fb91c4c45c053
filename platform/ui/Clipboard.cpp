/*
 * Passes plain text to and from the clipboard that QGuiApplication provides for the whole
 * application.
 */
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::ui {

void Clipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString Clipboard::text()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace platform::ui
