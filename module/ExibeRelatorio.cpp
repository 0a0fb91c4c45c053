/*
 * Shows a window modeless at once, or modally only when the server's and the local clock roughly
 * agree.
 */
#include "module/ExibeRelatorio.h"

#include "data/DatabaseRoutines.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Window.h"

#include <cstdlib>

namespace module {

namespace {
constexpr qint64 MaximumDifferenceMs = 3 * 60 * 60 * 1000; // 0.125 day
}

QDateTime systemClock()
{
    return QDateTime::currentDateTime();
}

bool clocksTooFarApart(const QDateTime &server, const QDateTime &local)
{
    // Either clock may lead, and exactly three hours still passes; an invalid time makes msecsTo
    // return 0, which counts as agreeing.
    return std::llabs(local.msecsTo(server)) > MaximumDifferenceMs;
}

void ExibeRelatorio(platform::ui::Window *window, bool modal, const LocalClock &localClock)
{
    const QDateTime server = data::DataHoraServidor();
    const QDateTime local = localClock();
    if (!modal) {
        window->show();
        // The modeless window must outlive this call, so it is not deleted here.
        return;
    }
    if (clocksTooFarApart(server, local))
        platform::ui::MessageDialog::show(
            QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
            platform::ui::MessageDialog::Kind::Warning, platform::ui::MessageDialog::Button::OK);
    else
        window->exec();
    // Runs after the warning too, so a modal caller must pass a heap window and drop its pointer.
    delete window;
}

} // namespace module
