#pragma once

#include <QDateTime>

#include <functional>

namespace platform::ui {
class Window;
}

namespace module {

// The workstation's clock; tests put their own in its place.
using LocalClock = std::function<QDateTime()>;
QDateTime systemClock();

// Shows a freshly created report window. Both clocks are read in either mode. Modeless: the
// window shows and the call returns at once. Modal: when the server's clock and the local one
// differ by more than 0.125 day (three hours) either way, a warning replaces the window;
// otherwise the window shows modally; in both outcomes it is destroyed before returning.
// Reading the server's clock may fail: the error reaches the caller and the window stays
// unshown (its owner destroys it later).
void ExibeRelatorio(platform::ui::Window *window, bool modal, const LocalClock &localClock);

// True when the clocks are too far apart for the modal report (exactly 0.125 day passes).
bool clocksTooFarApart(const QDateTime &server, const QDateTime &local);

} // namespace module
