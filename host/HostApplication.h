#pragma once

#include <memory>

class QApplication;

namespace host {

// The host's Qt application object, as the ERP's main program has one before it loads the
// module. Reuses the one that exists (the test suites make their own).
class HostApplication
{
public:
    enum class Display { Screen, Offscreen };
    explicit HostApplication(Display display);
    ~HostApplication();

    // Whether this machine has a display a window can be shown on.
    static bool hasDisplay();
    // Runs the event loop until no top-level window of the process is visible.
    static void runWhileWindowsShow();

private:
    std::unique_ptr<QApplication> m_owned;
};

} // namespace host
