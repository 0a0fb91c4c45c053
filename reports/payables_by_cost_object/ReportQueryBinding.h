#pragma once

#include "reports/payables_by_cost_object/ReportFilter.h"

namespace platform::db {
class Query;
}

namespace reports {

// Binds every parameter of the report query from a request: codes as numbers, kind and index
// as texts (empty reaches the database as null), the two flags as "S"/"N", the three dates,
// the period basis letter and the session's user name (trimmed, a to z raised). A period
// basis outside 0..3 leaves its parameter as it was.
void bindReportQuery(platform::db::Query &query, const ReportFilter &filter);

// The period basis letter for an item of the choice ("B", "E", "V", "C"), or empty.
QString periodBasisLetter(int item);

// The session's user name as the report's conditions compare it.
QString reportUserName();

} // namespace reports
