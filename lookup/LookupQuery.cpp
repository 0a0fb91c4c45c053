/*
 * Runs a lookup's searches and sorts by rewriting the query's SQL lines and opening it again, and
 * reads column names and values back from it.
 */
#include "lookup/LookupQuery.h"

#include "platform/db/Query.h"
#include "platform/ui/BusyCursor.h"

#include <QRadioButton>

namespace lookup {

using platform::db::Query;

LetterCase chosenLetterCase(const QRadioButton &lower, const QRadioButton &identical)
{
    if (lower.isChecked())
        return LetterCase::Lower;
    if (identical.isChecked())
        return LetterCase::Identical;
    return LetterCase::Upper;
}

void runSearch(Query &query, const QString &column, LetterCase letterCase, const QString &operador,
               const QString &text)
{
    platform::ui::BusyCursor busy;
    const QString condition = searchCondition(column, letterCase, operador, text);
    // Starts from the lines the query holds now, so a second search works on the statement the
    // first one left.
    query.sql().setLines(withSearchCondition(query.sql().lines(), condition));
    query.open();
}

void runTitleSort(Query &query, const QString &fieldName)
{
    platform::ui::BusyCursor busy;
    query.sql().setLines(withOrder(query.sql().lines(), fieldName));
    query.open();
}

QStringList fieldNames(Query &query)
{
    QStringList names;
    for (int i = 0; i < query.fieldCount(); ++i)
        names.append(query.field(i).fieldName());
    return names;
}

platform::db::Variant resultValue(Query &query, int resultField)
{
    // The position counts from 1 and field() from 0: resultField 1 reads field 0.
    return query.field(resultField - 1).value();
}

} // namespace lookup
