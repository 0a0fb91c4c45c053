/*
 * Makes a QApplication when the process has none, sets the environment Qt reads at its start, and
 * pumps events until the last window closes. The environment must be set before the application
 * object is built; values already there are kept.
 */
#include "host/HostApplication.h"

#include <QApplication>
#include <QWidget>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// QApplication keeps references to argc and argv, so they must live as long as it does.
int g_argc = 1;
char g_name[] = "talmo";
char *g_argv[] = {g_name, nullptr};

bool anyWindowVisible()
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        if (window->isVisible())
            return true;
    return false;
}

} // namespace

HostApplication::HostApplication(Display display)
{
    // m_owned stays null here, so the destructor leaves the other owner's object alone.
    if (QApplication::instance())
        return;
    if (display == Display::Offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; a batch run under a bare login may lack one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string runtime = "/tmp/talmo-runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    }
    m_owned = std::make_unique<QApplication>(g_argc, g_argv);
}

// Defined here because unique_ptr needs the complete QApplication to delete it.
HostApplication::~HostApplication() = default;

bool HostApplication::hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void HostApplication::runWhileWindowsShow()
{
    while (anyWindowVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace host
