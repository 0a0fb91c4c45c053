#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// How the multi-choice lookup's grid takes a result set. The grid has eleven columns: 0 the
// check box (over SEL), 1 to 9 the data columns, 10 the hidden flag column that only the row
// colours read. Fields bind in statement order: field i to column i with multiple selection
// (SEL first), to column i + 1 without. Data columns past the search list's size are hidden,
// which hides the flag column's twin when the flag comes last.
//
// For example SEL, "Código", "Descrição", ATIVO with multiple selection and the flag ATIVO:
// search list "Código", "Descrição"; SEL the check box; ATIVO hidden; columns share the width
// (three entries with SEL).
namespace lookup {

struct ReportColumnPlan
{
    QStringList searchColumns; // the column list: data columns without the flag
    int selField = -1; // the field named SEL (multiple selection), -1 for none
    QString flagField; // the field the row colours read
    std::vector<bool> shown; // per field: shown in the grid
    bool autoWidth = true; // the columns share the grid's width (else sized to content)
};

inline constexpr int reportGridColumns = 11;

// The plan for the result set's field names. The flag is recognised among the fields by its
// name with a-z raised, so a flag name given in lower case stays in the search list. Raises
// platform::Error when a field has no grid column to bind to.
ReportColumnPlan planReportColumns(const QStringList &fieldNames, bool multipleSelection,
                                   const QString &nomeCampoAtivo);

} // namespace lookup
