/*
 * Replaces a grid cell's text with the date of the underlying query value in the configured short
 * format. The view's painting goes through initStyleOption, which takes its string from text().
 */
#include "framework/inconsistency/ShortDateDelegate.h"

#include "platform/core/FormatSettings.h"
#include "platform/db/Query.h"
#include "platform/report/DisplayFormat.h"
#include "platform/ui/DatasetModel.h"

namespace framework {

QString ShortDateDelegate::text(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const platform::ui::DatasetModel *>(index.model());
    // A model of another type, or one without a query, gives a blank cell.
    if (!model || !model->query())
        return {};
    const platform::db::Variant value = model->query()->rowValue(index.row(), index.column());
    if (value.isNull())
        return {};
    return platform::report::DisplayFormat::formatDateTime(
        value.toDateTime().date(), QTime(0, 0),
        QString::fromStdString(platform::formatSettings().shortDateFormat));
}

void ShortDateDelegate::initStyleOption(QStyleOptionViewItem *option,
                                        const QModelIndex &index) const
{
    // The base call fills option->text from the model, so the replacement has to come after it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = text(index);
}

} // namespace framework
