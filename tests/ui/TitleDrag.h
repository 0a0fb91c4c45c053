#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

namespace uitest {

// Drags the right edge of a column title by dx pixels, as the user does with the mouse.
inline void dragTitleEdge(QTableView &grid, int column, int dx)
{
    QHeaderView *titles = grid.horizontalHeader();
    QWidget *area = titles->viewport();
    const int edge = titles->sectionViewportPosition(column) + titles->sectionSize(column) - 1;
    const QPoint from(edge, titles->height() / 2);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx, 0)),
                     area->mapToGlobal(QPointF(from + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, from + QPoint(dx, 0));
}

} // namespace uitest
