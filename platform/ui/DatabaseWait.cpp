/*
 * Keeps the interface alive while a session waits for the server. The session calls onWait again
 * and again during a wait; an active Stoppable takes over the whole call, otherwise the time
 * waited decides between doing nothing, painting and showing the wait window. The window and the
 * innermost Stoppable sit in function-local statics, so successive calls and successive waits
 * share them.
 */
#include "platform/ui/DatabaseWait.h"

#include "platform/db/session/Session.h"
#include "platform/i18n/InterfaceLanguage.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <array>
#include <utility>

namespace platform::ui {

namespace {

using platform::i18n::inInterfaceLanguage;

// Portuguese, Spanish, English.
const std::array<QString, 3> Waiting {
    QStringLiteral("Aguardando a resposta do servidor do banco de dados…"),
    QStringLiteral("Esperando la respuesta del servidor de la base de datos…"),
    QStringLiteral("Waiting for the database server to answer…"),
};
const std::array<QString, 3> Cancel { QStringLiteral("Cancelar"), QStringLiteral("Cancelar"),
                                      QStringLiteral("Cancel") };

// The window of the wait under way; it goes once the waits stop coming.
struct WaitWindow
{
    QPointer<QProgressDialog> dialog;
    QPointer<QTimer> ended;
};

// Innermost live scope, or null. It is returned by reference so that the constructor and
// destructor of Stoppable can replace it.
DatabaseWait::Stoppable *&stoppable()
{
    static DatabaseWait::Stoppable *current = nullptr;
    return current;
}

WaitWindow &waitWindow()
{
    static WaitWindow window;
    return window;
}

void showWaitWindow()
{
    WaitWindow &window = waitWindow();
    if (!window.dialog) {
        window.dialog
            = new QProgressDialog(inInterfaceLanguage(Waiting), inInterfaceLanguage(Cancel), 0, 0,
                                  QApplication::activeWindow());
        window.dialog->setWindowTitle(QApplication::applicationDisplayName());
        window.dialog->setWindowModality(Qt::ApplicationModal);
        window.dialog->setMinimumDuration(0);
        window.dialog->setAutoClose(false);
        window.dialog->setAutoReset(false);
        // Esc closes the dialog: a cancel as its button's.
        QObject::connect(window.dialog, &QDialog::rejected, window.dialog,
                         &QProgressDialog::cancel);
        window.ended = new QTimer(window.dialog);
        window.ended->setSingleShot(true);
        window.ended->setInterval(250);
        // Fires once no call has restarted it for 250 ms. The timer is the dialog's child, so
        // deleting the dialog right here would destroy the sender during its own signal;
        // deleteLater puts that off.
        QObject::connect(window.ended, &QTimer::timeout, window.dialog,
                         [dialog = window.dialog] { dialog->deleteLater(); });
    }
    // A cancelled dialog has hidden itself; without the second test the next call would bring it
    // back while the interrupt takes effect.
    if (!window.dialog->isVisible() && !window.dialog->wasCanceled())
        window.dialog->show();
    window.ended->start(); // restarted by every call of the wait
}

} // namespace

// Scopes nest as a stack through m_outer, so they must be destroyed in reverse order of
// construction.
DatabaseWait::Stoppable::Stoppable(std::function<bool()> stopped)
    : m_stopped(std::move(stopped))
    , m_outer(std::exchange(stoppable(), this))
{
}

DatabaseWait::Stoppable::~Stoppable()
{
    stoppable() = m_outer;
}

void DatabaseWait::install()
{
    platform::db::session::Session::setWaitHandler(&DatabaseWait::onWait);
}

void DatabaseWait::uninstall()
{
    platform::db::session::Session::setWaitHandler({});
    if (QProgressDialog *dialog = waitWindow().dialog)
        delete dialog;
}

void DatabaseWait::onWait(platform::db::session::Session &session, std::chrono::milliseconds waited)
{
    if (!qApp)
        return;
    // Events run first because they are what can make m_stopped answer true. The time thresholds
    // below don't apply inside a scope.
    if (const Stoppable *scope = stoppable()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (scope->m_stopped())
            session.interrupt();
        return;
    }
    // At 149 ms nothing happens, from 150 to 699 ms the windows paint, and from 700 ms the dialog
    // shows.
    if (waited < PaintAfter)
        return;
    if (waited < ShowAfter) {
        // Painting only: the user's keys and clicks wait for the statement's end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    showWaitWindow();
    // The wait window is modal: what the user does reaches it alone.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Read again through the QPointer, since the events just processed may have deleted the
    // dialog.
    if (QProgressDialog *dialog = waitWindow().dialog; dialog && dialog->wasCanceled())
        session.interrupt();
}

} // namespace platform::ui
