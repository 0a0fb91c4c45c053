#pragma once

#include <QString>

namespace platform::db {
class Query;
}

namespace framework {

// Writes the query's first columnCount fields (all of them when it is 0) into a new
// spreadsheet at the path, typing each cell by its text rather than by its field:
//   "00123", "12,5"   -> number (the text reads as a number under the module's formats)
//   "15/03/2024"      -> date (the text reads as a short date, "dd/mm/yyyy")
//   anything else     -> text
// The header of display labels is written with the first record, so an empty query gives an
// empty sheet. Columns widen to fit: a label longer than the width sets it to the label's
// length + 3, a value longer than the width to the value's length + 10. A column count beyond
// the query's fields fails at the first missing field, and nothing is written then.
void writeTextTypedSheet(platform::db::Query &query, const QString &path, int columnCount);

} // namespace framework
