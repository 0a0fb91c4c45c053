/*
 * Fills the clause list under key 2 and builds the heading text in the same pass.
 */
#include "reports/payables_by_cost_object/AccountsToLeaveOut.h"

#include "data/DatabaseRoutines.h"
#include "platform/core/NumberText.h"

namespace reports {

QString storeAccountsToLeaveOut(const QStringList &lines)
{
    data::LimpaClausulaIn(1);
    data::LimpaClausulaIn(2);
    QString listText;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // Converting comes first, so a line that fails reaches neither the list nor the heading.
        const double account = platform::strToFloat(line.toStdString());
        data::InsereClausulaIn(2, platform::db::Variant::fromDouble(account));
        listText += listText.isEmpty() ? line : QStringLiteral(" - ") + line;
    }
    return listText;
}

} // namespace reports
