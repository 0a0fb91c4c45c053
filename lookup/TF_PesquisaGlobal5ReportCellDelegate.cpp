/*
 * Paints a grid cell in two passes: the handler's background over the whole rectangle, then the
 * standard item drawing on an adjusted copy of the option.
 */
#include "lookup/TF_PesquisaGlobal5ReportCellDelegate.h"

#include <QPainter>

namespace lookup {

ReportCellDelegate::ReportCellDelegate(Handler handler, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_handler(std::move(handler))
{
}

void ReportCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const CellColours colours = m_handler(index);
    painter->fillRect(option.rect, colours.background);
    QStyleOptionViewItem cell(option);
    // Left set, this flag would let the style draw its highlight over the fill.
    cell.state &= ~QStyle::State_Selected;
    cell.palette.setColor(QPalette::Text, colours.text);
    cell.palette.setColor(QPalette::HighlightedText, colours.text);
    QStyledItemDelegate::paint(painter, cell, index);
}

} // namespace lookup
