/*
 * Runs the report query for one filter and writes its rows to a spreadsheet; the query lives only
 * for the call, and it must be open before the sheet writer receives it.
 */
#include "module/ReportBatchXlsx.h"

#include "framework/export/QuerySheet.h"
#include "platform/db/Query.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"
#include "reports/payables_by_cost_object/ReportSql.h"

namespace module {

void writeReportXlsx(const reports::ReportFilter &filter, const QString &path)
{
    platform::db::Query query;
    query.sql().setText(reports::ReportSql::text("Q_Relatorio"));
    reports::bindReportQuery(query, filter);
    query.open();
    framework::writeQuerySheet(query, path);
}

} // namespace module
