#pragma once

#include <QString>

namespace platform::ui {

// The system clipboard as Unicode text.
class Clipboard
{
public:
    static void setText(const QString &text);
    static QString text();
};

} // namespace platform::ui
