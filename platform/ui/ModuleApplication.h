#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <utility>

namespace platform {
class Error;
}

namespace platform::ui {

// The module's own application object (the host owns Qt's QApplication): it owns the module's
// windows and holds the handler of exceptions that escape the module's event handlers. One
// exists at a time; while none does, exceptions go to the default display.
//
// Windows cannot have a QObject parent that is not a widget, so ownership is a list: whatever
// the application still owns when it is destroyed is deleted then, in creation order.
class ModuleApplication : public QObject
{
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(const platform::Error &)>;

    ModuleApplication();
    ~ModuleApplication() override;

    static ModuleApplication *instance();

    void setExceptionHandler(ExceptionHandler handler);
    bool hasExceptionHandler() const { return bool(m_handler); }

    // The form-creation operation: creates a window (or data module) owned by the application.
    template<class Form, class... Args> Form *createForm(Args &&...args)
    {
        auto *form = new Form(std::forward<Args>(args)...);
        adopt(form);
        return form;
    }
    void adopt(QObject *object);
    QList<QObject *> ownedObjects() const;

    // The hidden window that stands for the application, created on first request.
    QWidget *mainWindow();

    // Routes an exception: a silent abort is dropped; a platform::Error goes to the installed
    // handler (the default display until one is installed); anything else to the default
    // display. Never throws: a handler that fails has its own failure shown by default.
    static void handleException(std::exception_ptr exception) noexcept;
    // The default display: a plain message box with the text.
    static void showDefault(const QString &text) noexcept;

    // Lets Qt handle every pending event.
    static void processMessages();
    // Deletes the objects whose deletion was deferred (deleteLater), so that unloading the
    // module leaves no pending event pointing into it.
    static void flushDeferredDeletes();

private:
    void deliver(const platform::Error &error) noexcept;

    ExceptionHandler m_handler;
    QList<QPointer<QObject>> m_owned;
    QPointer<QWidget> m_mainWindow;
};

} // namespace platform::ui
