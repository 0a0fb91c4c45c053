/*
 * Pushes a wait cursor onto Qt's stack of override cursors and pops it on destruction, so these
 * objects can be nested.
 */
#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::ui {

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform::ui
