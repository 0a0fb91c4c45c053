#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

namespace lookup {

// The colours a handler picks for one grid cell.
struct CellColours
{
    QColor text;
    QColor background;
};

// Custom cell drawing for the multi-choice lookup's grid: for every cell the handler picks the
// colours, the cell's rectangle is filled with the background and the grid draws the content
// (text or check box) in the text colour. The view's own selection highlight is left out: the
// handler's colours say which row is the focused one.
class ReportCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Handler = std::function<CellColours(const QModelIndex &)>;

    ReportCellDelegate(Handler handler, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    Handler m_handler;
};

} // namespace lookup
