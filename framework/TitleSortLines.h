#pragma once

#include <QStringList>

namespace framework {

// The statement lines of a consultation window re-sorted by one column (the title the user
// clicked), ascending:
//   1. the last line holding the ORDER BY marker and every line after it go; a marker on the
//      first line (index 0) counts as absent, and so does no marker;
//   2. without a marker, the WHERE marker line is appended;
//   3. the ORDER BY marker line and "ORDER BY "column"" are appended.
// So the text always ends with exactly one ORDER BY clause. For example
//   select * from t / "/* Clausula WHERE */" / "where a = 1" / "/* Clausula ORDER BY */" /
//   "ORDER BY "A""
// sorted by B keeps the first three lines and ends with the marker and ORDER BY "B".
QStringList titleSortLines(const QStringList &lines, const QString &fieldName);

} // namespace framework
