#include "lookup/TF_PesquisaGlobal5ReportColumns.h"

#include "framework/StatementText.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace lookup {

namespace {

constexpr int flagColumn = reportGridColumns - 1;
constexpr int lastDataColumn = flagColumn - 1;

} // namespace

// 1. Bind each field to its grid column, remembering the flag and SEL entries (later matches
//    win); a field bound to the flag column takes the row colours' binding.
// 2. Drop the flag from the list; n = the list's size (with SEL), plus one without multiple
//    selection: data columns 1 to n - 1 show, n to 9 hide.
// 3. More than three entries (SEL counted): columns sized to their content.
// 4. Drop SEL from the list.
ReportColumnPlan planReportColumns(const QStringList &fieldNames, bool multipleSelection,
                                   const QString &nomeCampoAtivo)
{
    ReportColumnPlan plan;
    plan.flagField = nomeCampoAtivo;
    const int offset = multipleSelection ? 0 : 1;
    int flagEntry = -1;
    for (int i = 0; i < fieldNames.size(); ++i) {
        const QString raised = framework::raiseAsciiLetters(fieldNames.at(i));
        if (raised == nomeCampoAtivo)
            flagEntry = i;
        if (multipleSelection && raised == QLatin1String("SEL"))
            plan.selField = i;
        if (i + offset > flagColumn) {
            throw platform::Error(
                QStringLiteral("A grade da pesquisa não tem coluna para o campo %1.")
                    .arg(fieldNames.at(i))
                    .toStdString());
        }
        if (i + offset == flagColumn)
            plan.flagField = fieldNames.at(i);
    }

    QStringList entries = fieldNames;
    int selEntry = plan.selField;
    if (flagEntry >= 0) {
        entries.removeAt(flagEntry);
        if (selEntry == flagEntry)
            selEntry = -1;
        else if (selEntry > flagEntry)
            --selEntry;
    }
    const int n = int(entries.size()) + offset;
    plan.shown.resize(std::size_t(fieldNames.size()));
    for (int i = 0; i < fieldNames.size(); ++i) {
        const int column = i + offset;
        plan.shown[std::size_t(i)] = column == 0 || (column < n && column <= lastDataColumn);
    }
    plan.autoWidth = entries.size() <= 3;
    if (selEntry >= 0)
        entries.removeAt(selEntry);
    plan.searchColumns = entries;
    return plan;
}

} // namespace lookup
