#pragma once

#include <QString>
#include <QStringList>

// The statement of a single-choice lookup, rewritten line by line: the caller's SELECT as a
// derived table, then the two marker lines, after which the search condition and the order
// go. The search replaces what stands from the WHERE marker up to the ORDER BY marker; the
// title sort replaces the ORDER BY marker and what follows. A marker is the last line that
// holds its text.
//
//   SELECT * FROM (
//   <the caller's statement>
//   )
//   /* Clausula WHERE */
//   WHERE Upper("Descrição") LIKE 'ADM%'      <- the search
//   /* Clausula ORDER BY */
//   ORDER BY "Descrição"                     <- the order
namespace lookup {

// How the search compares letters: both sides raised, both lowered, or as they are.
enum class LetterCase { Upper, Lower, Identical };

// The lines the lookup opens with; the ORDER BY line only when orderField is not empty (its
// blanks at both ends removed).
QStringList wrappedStatement(const QString &callerSql, const QString &orderField);

// The right-hand side of a search condition for an operator-list entry and a search text,
// ending with one blank. The text, without its blanks at both ends, goes in as one string
// literal: "Contendo" LIKE '%t%', "Iniciado" LIKE 't%', "Finalizado" LIKE '%t', any other
// entry ("=", "<", ...) the entry itself and 't'. Wildcards the user typed keep their meaning.
QString searchPredicate(const QString &operador, const QString &valor);

// "WHERE " and the condition on a column for the letter case: Upper("col") with the text's
// a-z raised, Lower("col") with A-Z lowered, or "col" with the text as typed.
QString searchCondition(const QString &column, LetterCase letterCase, const QString &operador,
                        const QString &text);

// The lines with the search condition in place of the previous one.
QStringList withSearchCondition(const QStringList &lines, const QString &condition);
// The lines ordered by the field (ascending), in place of the previous order.
QStringList withOrder(const QStringList &lines, const QString &fieldName);

// A column named ROWID (a-z raised) is neither searched nor shown.
bool isRowId(const QString &fieldName);

} // namespace lookup
