#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Shows a top-level widget and makes it the active window, so that focus and shortcuts work
// as for a user in front of it.
inline void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Gives a control the focus as the user's Tab would.
inline void focusByTab(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
}
