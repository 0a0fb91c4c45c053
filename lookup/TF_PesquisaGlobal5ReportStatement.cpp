/*
 * Builds text only: the base lines a search later extends, and the flag condition.
 */
#include "lookup/TF_PesquisaGlobal5ReportStatement.h"

#include "framework/StatementText.h"

namespace lookup {

QStringList reportStatement(const QString &callerSql)
{
    return { QStringLiteral("SELECT T.*  FROM ("), callerSql, QStringLiteral(") T "),
             framework::WhereMarker, framework::OrderByMarker };
}

QString activeFilterLine(const QString &flagColumn, bool ativos, bool inativos)
{
    // Two equal boxes give a null string, so the line the search appends is blank and filters
    // nothing.
    if (ativos == inativos)
        return {};
    const QString column = framework::quotedName(framework::raiseAsciiLetters(flagColumn));
    return QStringLiteral(" AND %1 = %2 ")
        .arg(column, ativos ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace lookup
