#pragma once

#include "framework/preview/TF_Preview.h"
#include "platform/report/Page.h"
#include "platform/report/ReportViewer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

// Helpers that fill the filter screen as its user would and read what the preview showed.
namespace screentest {

// Types into a field entered as Tab enters it, replacing what it held.
inline void typeIn(QWidget *field, const QString &text)
{
    field->setFocus(Qt::TabFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
}

// Tab in the control that has the focus.
inline void leaveField()
{
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Tab);
}

// Watches for the preview window while it lives: once one is the active modal window and has
// produced its report (or failed to), it keeps every page and closes the preview, as a user
// reading the report to its end would.
class PreviewWatcher : public QObject
{
public:
    PreviewWatcher()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    int shown() const { return m_shown; }
    int pageCount() const { return m_pageCount; }
    QString caption() const { return m_caption; }
    const std::vector<platform::report::Page> &pages() const { return m_pages; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            m_activated = true;
        return false;
    }

private:
    void look()
    {
        auto *preview = qobject_cast<framework::TF_Preview *>(QApplication::activeModalWidget());
        if (m_busy || !preview || !preview->isVisible())
            return;
        m_busy = true;
        m_timer.stop(); // one preview per watcher
        ++m_shown;
        // The report is produced when the preview first becomes active; a warning box the
        // report's start shows takes the activation away again at once.
        preview->installEventFilter(this);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_activated || preview->isActiveWindow(); }));
        preview->removeEventFilter(this);
        m_caption = preview->windowTitle();
        platform::report::ReportViewer *viewer = preview->ppViewer1;
        m_pageCount = viewer->pageCount();
        if (m_pageCount > 0) {
            viewer->lastPage();
            for (int number = 1; number <= m_pageCount; ++number)
                if (const platform::report::Page *page = viewer->page(number))
                    m_pages.push_back(*page);
        }
        preview->reject();
        m_busy = false;
    }

    QTimer m_timer;
    bool m_busy = false;
    bool m_activated = false;
    int m_shown = 0;
    int m_pageCount = 0;
    QString m_caption;
    std::vector<platform::report::Page> m_pages;
};

} // namespace screentest
