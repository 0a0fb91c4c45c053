#pragma once

#include "reports/payables_by_cost_object/ReportFilter.h"
#include "reports/payables_by_cost_object/ReportHeading.h"

namespace reports {

// The page heading of a request made without the filter screen (the batch run): the companies
// as their lists show them, and the descriptions as the screen's labels would after leaving
// each code field. Repeats the report start's checks of cost object, account and kind and
// throws platform::Error with the screen's message when one fails (an inactive cost object and
// a missing account, which the screen shows in a warning box, raise their warning's text).
ReportHeading headingFromFilter(const ReportFilter &filter);

// The index field's own check, which the screen runs when the field is left and the report's
// start does not repeat: throws platform::Error "Índice inválido !" for an index that does not
// exist.
void refuseUnknownIndex(const ReportFilter &filter);

} // namespace reports
