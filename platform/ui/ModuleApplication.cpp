/*
 * Registers one application object and routes escaped exceptions to it. handleCurrentException
 * passes the exception in flight to handleException, which sorts it by type; a platform Error
 * reaches the installed handler through deliver, and failures of other types end in showDefault.
 * The pointer currentApplication ties the static routing to the living object: the constructor
 * sets it, and the destructor clears it before any owned window is deleted.
 */
#include "platform/ui/ModuleApplication.h"

#include "platform/core/Error.h"
#include "platform/ui/DatabaseWait.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

namespace platform::ui {

namespace {

ModuleApplication *currentApplication = nullptr;

QString unknownFailureText()
{
    return QStringLiteral("Erro inesperado.");
}

} // namespace

// Call it only inside a catch block: elsewhere std::current_exception is null, and rethrowing a
// null pointer is undefined.
void handleCurrentException() noexcept
{
    ModuleApplication::handleException(std::current_exception());
}

ModuleApplication::ModuleApplication()
{
    Q_ASSERT_X(!currentApplication, "ModuleApplication", "one module application at a time");
    currentApplication = this;
    DatabaseWait::install();
}

ModuleApplication::~ModuleApplication()
{
    // Clearing the pointer before the windows go sends exceptions raised during their destruction
    // to the default display, not to the handler.
    if (currentApplication == this) {
        currentApplication = nullptr;
        DatabaseWait::uninstall();
    }
    // With m_owned emptied first, the loop walks a list that the destructors it runs cannot
    // change. An object already deleted, even by an earlier turn of the loop, has a null QPointer,
    // and deleting null does nothing.
    const auto owned = std::exchange(m_owned, {});
    for (const QPointer<QObject> &object : owned)
        delete object.data();
    delete m_mainWindow.data();
}

ModuleApplication *ModuleApplication::instance()
{
    return currentApplication;
}

// An empty function restores the default display, since deliver tests m_handler.
void ModuleApplication::setExceptionHandler(ExceptionHandler handler)
{
    m_handler = std::move(handler);
}

void ModuleApplication::adopt(QObject *object)
{
    m_owned.append(object);
}

QList<QObject *> ModuleApplication::ownedObjects() const
{
    QList<QObject *> objects;
    for (const QPointer<QObject> &object : m_owned) {
        if (object)
            objects.append(object.data());
    }
    return objects;
}

QWidget *ModuleApplication::mainWindow()
{
    // The QPointer turns null if the window is deleted elsewhere, so the next call creates a fresh
    // one.
    if (!m_mainWindow) {
        m_mainWindow = new QWidget;
        m_mainWindow->setObjectName(QStringLiteral("ModuleApplication_MainWindow"));
    }
    return m_mainWindow;
}

void ModuleApplication::handleException(std::exception_ptr exception) noexcept
{
    try {
        std::rethrow_exception(exception);
    } catch (const SilentAbort &) {
    } catch (const Error &error) {
        if (currentApplication)
            currentApplication->deliver(error);
        else
            showDefault(QString::fromStdString(error.message()));
    } catch (const std::exception &error) {
        showDefault(QString::fromUtf8(error.what()));
    } catch (...) {
        showDefault(unknownFailureText());
    }
}

void ModuleApplication::deliver(const Error &error) noexcept
{
    if (!m_handler) {
        showDefault(QString::fromStdString(error.message()));
        return;
    }
    try {
        m_handler(error);
    } catch (const SilentAbort &) {
    } catch (const std::exception &failure) {
        // The handler's own failure (its message lookup failed, say) must not reach Qt.
        showDefault(QString::fromUtf8(failure.what()));
    } catch (...) {
        showDefault(unknownFailureText());
    }
}

void ModuleApplication::showDefault(const QString &text) noexcept
{
    try {
        MessageDialog::showMessage(text);
    } catch (...) {
        // The message box itself failed: the log is all that is left.
        qCritical("%s", qUtf8Printable(text));
    }
}

void ModuleApplication::processMessages()
{
    QCoreApplication::processEvents();
}

void ModuleApplication::flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform::ui
