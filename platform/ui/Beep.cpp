/*
 * Sounds the application's beep, or calls the function that setHook stored in its place; the
 * stored function lasts until the next setHook.
 */
#include "platform/ui/Beep.h"

#include <QApplication>

#include <utility>

namespace platform::ui {

namespace {

Beep::Hook &installedHook()
{
    static Beep::Hook hook;
    return hook;
}

} // namespace

void Beep::sound()
{
    if (const Hook &hook = installedHook())
        hook();
    else
        QApplication::beep();
}

Beep::Hook Beep::setHook(Hook hook)
{
    return std::exchange(installedHook(), std::move(hook));
}

} // namespace platform::ui
