/*
 * Builds and edits a lookup's SELECT as a plain list of lines, without touching a query object.
 * wrappedStatement lays down the two marker lines; withSearchCondition and withOrder find them
 * again through lastLineHolding and swap the text that belongs to them, so repeated searches and
 * sorts replace each other and do not pile up. The edits work on a copy and leave the caller's
 * lines as they were.
 */
#include "lookup/SearchStatement.h"

#include "framework/StatementText.h"

namespace lookup {

using framework::OrderByMarker;
using framework::quotedLiteral;
using framework::quotedName;
using framework::WhereMarker;

namespace {

// wrappedStatement puts the markers after the caller's SELECT, so scanning from the end finds them
// first even when that SELECT holds the same text. Gives -1 when no line matches.
int lastLineHolding(const QStringList &lines, const QString &marker)
{
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).contains(marker))
            return i;
    }
    return -1;
}

} // namespace

QStringList wrappedStatement(const QString &callerSql, const QString &orderField)
{
    QStringList lines { QStringLiteral("SELECT * FROM ("), callerSql, QStringLiteral(")"),
                        WhereMarker, OrderByMarker };
    if (!orderField.isEmpty())
        lines.append(QStringLiteral("ORDER BY ") + quotedName(orderField.trimmed()));
    return lines;
}

QString searchPredicate(const QString &operador, const QString &valor)
{
    const QString text = valor.trimmed();
    QString condition;
    // The three words must match the operator lists letter for letter; any other entry falls to
    // the last branch and goes into the SQL as the operator itself. "=" with " 10 " gives = '10'
    // and a blank.
    if (operador == QLatin1String("Contendo"))
        condition = QStringLiteral("LIKE ") + quotedLiteral(u'%' + text + u'%');
    else if (operador == QLatin1String("Iniciado"))
        condition = QStringLiteral("LIKE ") + quotedLiteral(text + u'%');
    else if (operador == QLatin1String("Finalizado"))
        condition = QStringLiteral("LIKE ") + quotedLiteral(u'%' + text);
    else
        condition = operador + u' ' + quotedLiteral(text);
    return condition + u' ';
}

QString searchCondition(const QString &column, LetterCase letterCase, const QString &operador,
                        const QString &text)
{
    QString expression = quotedName(column);
    QString value = text;
    // Column and text must be changed together, or the comparison could not match: with Upper,
    // column Nome and text "Adm" become Upper("Nome") and ADM.
    switch (letterCase) {
    case LetterCase::Upper:
        expression = QStringLiteral("Upper(%1)").arg(expression);
        value = framework::raiseAsciiLetters(text);
        break;
    case LetterCase::Lower:
        expression = QStringLiteral("Lower(%1)").arg(expression);
        value = framework::lowerAsciiLetters(text);
        break;
    case LetterCase::Identical:
        break;
    }
    return QStringLiteral("WHERE ") + expression + u' ' + searchPredicate(operador, value);
}

// 1. Drop the old WHERE marker and the old condition (the lines up to the ORDER BY marker).
// 2. Put the WHERE marker back and the new condition after it.
QStringList withSearchCondition(const QStringList &lines, const QString &condition)
{
    QStringList result = lines;
    int where = lastLineHolding(result, WhereMarker);
    const int orderBy = lastLineHolding(result, OrderByMarker);
    if (where < 0)
        where = orderBy < 0 ? int(result.size()) : orderBy;
    else if (orderBy > where)
        result.erase(result.begin() + where, result.begin() + orderBy);
    result.insert(where, WhereMarker);
    result.insert(where + 1, condition);
    return result;
}

QStringList withOrder(const QStringList &lines, const QString &fieldName)
{
    QStringList result = lines;
    const int orderBy = lastLineHolding(result, OrderByMarker);
    // The search condition stands above this marker and so survives a new order. Without the
    // marker nothing is cut and the order is simply appended.
    if (orderBy >= 0)
        result.erase(result.begin() + orderBy, result.end());
    result.append(OrderByMarker);
    result.append(QStringLiteral("ORDER BY ") + quotedName(fieldName));
    return result;
}

bool isRowId(const QString &fieldName)
{
    return framework::raiseAsciiLetters(fieldName) == QLatin1String("ROWID");
}

} // namespace lookup
