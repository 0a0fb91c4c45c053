#pragma once

#include <QStyledItemDelegate>

namespace framework {

// Shows a grid column of dates as the module's short date ("dd/mm/yyyy"), without the time
// of day that a date column may carry.
class ShortDateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell's date as shown; empty for NULL.
    QString text(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace framework
