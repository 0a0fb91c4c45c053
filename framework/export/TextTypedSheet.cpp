/*
 * Copies a query into a one-sheet xlsx file in a single pass, choosing each cell's type from its
 * text. The labels take row 0 and the records follow from row 1. Column widths are gathered during
 * the pass and handed to the writer after the last row, but before save(), which is what puts the
 * file at the path.
 */
#include "framework/export/TextTypedSheet.h"

#include "framework/export/SpreadsheetWriter.h"
#include "platform/core/NumberText.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <vector>

namespace framework {

namespace {

// A new sheet's column width, in characters.
constexpr double defaultWidth = 8.43;

// The number test comes first, so a text that passes both tests becomes a number. The text only
// picks the type; the value comes from the field's own conversion.
void writeCell(SpreadsheetWriter &sheet, int row, int column, const platform::db::Field &field)
{
    const QString text = field.asString();
    if (platform::parseNumber(text.toStdString()))
        sheet.writeNumber(row, column, field.asFloat());
    else if (platform::db::Variant::fromString(text).toDateTime().isValid())
        sheet.writeDateTime(row, column, field.asDateTime());
    else
        sheet.writeText(row, column, text);
}

} // namespace

void writeTextTypedSheet(platform::db::Query &query, const QString &path, int columnCount)
{
    SpreadsheetWriter sheet(path, QStringLiteral("Relatório"));
    const int columns = columnCount != 0 ? columnCount : query.fieldCount();
    // A negative column count gives no widths and no cells, so the sheet stays empty.
    std::vector<double> widths(std::size_t(std::max(columns, 0)), defaultWidth);
    query.first();
    for (int row = 1; !query.eof(); ++row) {
        // Rows go out in order, so the header is complete before the first record's cells.
        for (int column = 0; row == 1 && column < columns; ++column) {
            const QString &label = query.field(column).displayLabel();
            double &width = widths[std::size_t(column)];
            // For example, a label of 12 characters exceeds 8.43 and sets 15; a value of 14 then
            // changes nothing, while one of 16 sets 26.
            if (width < label.size())
                width = label.size() + 3;
            sheet.writeText(0, column, label);
        }
        for (int column = 0; column < columns; ++column) {
            const platform::db::Field &field = query.field(column);
            double &width = widths[std::size_t(column)];
            if (!field.isNull() && width < field.asString().size())
                width = field.asString().size() + 10;
            writeCell(sheet, row, column, field);
        }
        query.next();
    }
    for (int column = 0; column < columns; ++column) {
        // The exact comparison works because an untouched entry still holds the very same
        // constant.
        if (widths[std::size_t(column)] != defaultWidth)
            sheet.setColumnWidth(column, widths[std::size_t(column)]);
    }
    sheet.save();
}

} // namespace framework
