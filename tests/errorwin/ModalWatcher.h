#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Stands in front of the screen while it lives: every window that runs modally is recorded
// (its object name, and for a message box its text), handed to the user's action, and closed
// afterwards if the action left it open, so that the call that showed it returns.
class ModalWatcher
{
public:
    using Action = std::function<void(QWidget *)>;

    explicit ModalWatcher(Action action = {})
        : m_action(std::move(action))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    // Object names of the modal windows in the order they appeared.
    const QStringList &shown() const { return m_shown; }
    // Texts of the message boxes that appeared.
    const QStringList &messages() const { return m_messages; }

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A window whose action is still running (and opened another) is not taken twice.
        if (!modal || !modal->isVisible() || m_handling.contains(modal))
            return;
        m_handling.append(modal);
        m_shown << modal->objectName();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_messages << box->text();
        const QPointer<QWidget> window = modal;
        if (m_action)
            m_action(modal);
        if (window && window->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(window.data()))
                dialog->reject();
            else
                window->close();
        }
        m_handling.removeAll(modal);
    }

    Action m_action;
    QTimer m_timer;
    QStringList m_shown;
    QStringList m_messages;
    QList<QWidget *> m_handling;
};
