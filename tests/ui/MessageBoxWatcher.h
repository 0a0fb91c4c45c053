#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

// Answers the message boxes that appear while it lives, as a user would: it records each box's
// caption, text and button texts and clicks the button with the given text (the escape button
// when none is given).
class MessageBoxWatcher
{
public:
    struct Seen
    {
        QString caption;
        QString text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString informativeText;
    };

    explicit MessageBoxWatcher(QString answer = {})
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerOpenBox(); });
        m_timer.start();
    }

    const QList<Seen> &seen() const { return m_seen; }

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Seen seen { box->windowTitle(), box->text(), {}, box->icon(), box->informativeText() };
        QAbstractButton *choice = box->escapeButton();
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons << button->text();
            if (!m_answer.isEmpty() && button->text() == m_answer)
                choice = button;
        }
        m_seen.append(seen);
        if (choice)
            choice->click();
        else
            box->reject();
    }

    QString m_answer;
    QTimer m_timer;
    QList<Seen> m_seen;
};
