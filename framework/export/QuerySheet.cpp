/*
 * Copies a query into a sheet by walking the cursor forward once and choosing each cell's kind
 * from its field's type. SpreadsheetWriter collects the cells, and the target changes only at the
 * closing save.
 */
#include "framework/export/QuerySheet.h"

#include "framework/export/SpreadsheetWriter.h"
#include "platform/db/Query.h"

namespace framework {

namespace {

void writeCell(SpreadsheetWriter &sheet, int row, int column, const platform::db::Field &field)
{
    using platform::db::FieldType;
    switch (field.dataType()) {
    case FieldType::Float:
        sheet.writeNumber(row, column, field.asFloat());
        return;
    case FieldType::Integer:
        // A double holds whole numbers exactly up to 2^53, about 9 quadrillion; larger ones may be
        // rounded.
        sheet.writeNumber(row, column, double(field.asInteger()));
        return;
    case FieldType::Date:
    case FieldType::DateTime:
        sheet.writeDateTime(row, column, field.asDateTime());
        return;
    case FieldType::Unknown:
    case FieldType::String:
    case FieldType::Blob:
    case FieldType::Boolean:
        break;
    }
    sheet.writeText(row, column, field.asString());
}

} // namespace

void writeQuerySheet(platform::db::Query &query, const QString &path,
                     const std::function<void()> &beforeRow)
{
    // Created before the query is moved, so a path that cannot be written fails with the cursor
    // untouched.
    SpreadsheetWriter sheet(path, QStringLiteral("Relatório"));
    query.first();
    const int columns = query.fieldCount();
    for (int column = 0; column < columns; ++column)
        sheet.writeText(0, column, query.field(column).displayLabel());
    // Rows count from 0 and the labels hold row 0: two records fill rows 1 and 2, and an empty
    // query leaves the labels alone.
    for (int row = 1; !query.eof(); ++row) {
        if (beforeRow)
            beforeRow();
        for (int column = 0; column < columns; ++column)
            writeCell(sheet, row, column, query.field(column));
        query.next();
    }
    sheet.save();
}

} // namespace framework
