#pragma once

#include <QString>

namespace platform::ui {
class DataGrid;
}

namespace lookup {

// The title sort of the oldest lookup, for any grid whose data set is a query: the statement
// (reorderedStatement) becomes one line, the parameters keep their values, and the query runs
// again, with the hourglass cursor throughout. When the new statement fails, "Erro no filtro!"
// is shown, the previous statement runs again and the user action ends silently; a failure of
// that second run goes on to the caller.
void OrdenaPorColuna(platform::ui::DataGrid *grid, int column);

// The statement text (its lines each ended by "\r\n") re-sorted by a column:
//   1. In a copy with A-Z lowered, find the first "where" (w) and the first "order by" (o),
//      even inside a longer word or a subquery.
//   2. Split the text: the head before the first of them; the condition between "where " and
//      "order by" (or to the end); the old order after "order by " to the end. Text running to
//      the end loses its final line break.
//   3. The head, then " where " and the condition without blanks at both ends when there is
//      one, then " order by "column"" with " ASC /* ORDER ASC */", or " DESC /* ORDER DESC */"
//      when the text holds that column's ascending order already; no order at all when the
//      old order is exactly "column".
// For example "select * from t where a = 1\r\n order by "A" ASC /* ORDER ASC */\r\n" sorted
// by A gives "select * from t  where a = 1 order by "A" DESC /* ORDER DESC */".
QString reorderedStatement(const QString &text, const QString &fieldName);

} // namespace lookup
