/*
 * Cuts a copy of the statement's lines at the last ordering marker and appends a new marker and
 * sort clause.
 */
#include "framework/TitleSortLines.h"

#include "framework/StatementText.h"

namespace framework {

QStringList titleSortLines(const QStringList &lines, const QString &fieldName)
{
    int marker = 0;
    // The scan has no early exit, so a later match replaces an earlier one.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(OrderByMarker))
            marker = i;
    }
    QStringList sorted = lines;
    if (marker != 0)
        sorted.erase(sorted.begin() + marker, sorted.end());
    else
        sorted.append(WhereMarker);
    sorted.append(OrderByMarker);
    sorted.append(QStringLiteral("ORDER BY ") + quotedName(fieldName));
    return sorted;
}

} // namespace framework
