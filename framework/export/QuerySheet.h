#pragma once

#include <QString>

#include <functional>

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
// An existing file is replaced, only once the whole sheet is written. The query is left where
// the writing stopped: after its last record, or at the record that failed. `beforeRow` runs
// before each record; an exception from it stops the writing and leaves the file as it was.
void writeQuerySheet(platform::db::Query &query, const QString &path,
                     const std::function<void()> &beforeRow = {});

} // namespace framework
