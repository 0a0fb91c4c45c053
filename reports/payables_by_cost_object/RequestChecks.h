#pragma once

#include "reports/payables_by_cost_object/ReportFilter.h"

#include <QString>

#include <optional>

namespace reports {

// What a request must state before its report may run, besides its codes: a period with both
// ends, its start not after its end, a base date, and accounts to leave out that read as
// numbers. Without them the report would run on no dates and print a header with none, or
// stop on a conversion message that names neither the field nor the line. The screen checks
// on "&Visualiza" and "&Imprime", the batch run before any output; the message is in the
// user's language.
struct RequestRefusal
{
    enum class Field { PeriodStart, PeriodEnd, BaseDate, AccountsLeftOut };

    Field field;
    int line = 0; // the refused line of the accounts left out, from 1
    QString message;
};

// The first thing the request lacks, in the screen's order, or none.
std::optional<RequestRefusal> refusalOf(const ReportFilter &request);

} // namespace reports
