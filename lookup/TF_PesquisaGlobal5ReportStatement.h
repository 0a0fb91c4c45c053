#pragma once

#include <QString>
#include <QStringList>

// The statement of the multi-choice lookup: the caller's SELECT as a derived table named T and
// the two marker lines. A search writes its condition after the WHERE marker and, when the
// active filter applies, one more line at the very end that extends the condition; no order
// is ever written.
//
//   SELECT T.*  FROM (
//   <the caller's statement>
//   ) T
//   /* Clausula WHERE */
//   WHERE Upper("Descrição") LIKE '%ADM%'     <- the search
//   /* Clausula ORDER BY */
//    AND "ATIVO" = 1                          <- the active filter
namespace lookup {

QStringList reportStatement(const QString &callerSql);

// The active filter's line: rows whose flag is 1 when only the active ones are wanted, 0 when
// only the inactive ones, an empty line when both are. The flag's name is written as the
// database reads an unquoted name (a-z raised) and then quoted, so it names a column and
// nothing else.
QString activeFilterLine(const QString &flagColumn, bool ativos, bool inativos);

} // namespace lookup
