#pragma once

#include <QString>

namespace platform::db {
class Query;
}

namespace framework {

// Writes the query's rows into a new spreadsheet at the path, sheet "Relatório": row 1 holds
// every field's display label, then one row per record from the first to the last, each
// cell typed by its field:
//   Float            -> number (0 when null)
//   Integer          -> number (0 when null)
//   Date, DateTime   -> date (the zero date-time, serial 0, when null)
//   any other type   -> the field's text (a blank text cell when null)
// An existing file is replaced. The query is left where the writing stopped: after its last
// record, or at the record that failed.
void writeQuerySheet(platform::db::Query &query, const QString &path);

} // namespace framework
