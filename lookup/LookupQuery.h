#pragma once

#include "lookup/SearchStatement.h"
#include "platform/db/Variant.h"

#include <QStringList>

class QRadioButton;

namespace platform::db {
class Query;
}

// What the single-choice lookups do to their query: search, sort, read the columns and the
// chosen value. Searches and sorts rewrite the statement and run it again in the database,
// with the hourglass cursor until it has run (also when it fails).
namespace lookup {

// The case option the three radio buttons choose (upper case unless another is checked).
LetterCase chosenLetterCase(const QRadioButton &lower, const QRadioButton &identical);

void runSearch(platform::db::Query &query, const QString &column, LetterCase letterCase,
               const QString &operador, const QString &text);
void runTitleSort(platform::db::Query &query, const QString &fieldName);

// The result set's column names in statement order, as the database names them.
QStringList fieldNames(platform::db::Query &query);

// The value of column resultField (1-based) in the current row; null without a row. A
// position outside the columns raises the data-access layer's index error.
platform::db::Variant resultValue(platform::db::Query &query, int resultField);

} // namespace lookup
