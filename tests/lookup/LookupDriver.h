#pragma once

#include "platform/db/Query.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Helpers that drive a lookup dialog as its user would, while its Open runs it modally.
namespace lookuptest {

// Calls open (which shows the dialog modally); once the dialog is the active modal window the
// user acts on it. A dialog the user left open is cancelled afterwards, so the call returns.
// Only for calls that reach the modal run (a failing statement never shows the dialog).
template<class Open> auto whileOpen(QDialog *dialog, Open open, const std::function<void()> &user)
{
    bool acted = false;
    QTimer::singleShot(0, dialog, [&] {
        acted = true;
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        user();
        if (dialog->isVisible())
            dialog->reject();
    });
    auto result = open();
    EXPECT_TRUE(acted) << "the dialog never ran modally";
    return result;
}

// A key pressed in the control that has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClick(focus, key, modifiers);
}

// Types a text into the control that has the focus, accented letters included.
inline void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(focus, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void focusOn(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
}

inline void clickTitle(QTableView *grid, int section)
{
    QHeaderView *titles = grid->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(section) + 5, titles->height() / 2));
}

// Every row's value of a column, as text.
inline QStringList column(platform::db::Query &query, int field)
{
    QStringList values;
    for (int row = 0; row < query.recordCount(); ++row)
        values << query.rowValue(row, field).toString();
    return values;
}

} // namespace lookuptest
