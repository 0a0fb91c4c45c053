#include "module/ReportBatch.h"

#include "framework/export/QuerySheet.h"
#include "module/Module.h"
#include "module/ReportBatchPdf.h"
#include "module/ReportOptions.h"
#include "platform/core/Error.h"
#include "platform/core/Interruption.h"
#include "platform/db/CsvWriter.h"
#include "platform/db/Query.h"
#include "reports/payables_by_cost_object/AccountsToLeaveOut.h"
#include "reports/payables_by_cost_object/ReportHeadingFromFilter.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"
#include "reports/payables_by_cost_object/ReportSql.h"
#include "reports/payables_by_cost_object/RequestChecks.h"

#include <QStringList>

namespace module {

namespace {

// The report query bound from the request, open on its first row. The rows go out as they
// are read, so none is kept behind the current one: memory stays flat whatever the year holds.
void openReportQuery(platform::db::Query &query, const reports::ReportFilter &filter)
{
    query.setUniDirectional(true);
    query.sql().setText(reports::ReportSql::text("Q_Relatorio"));
    reports::bindReportQuery(query, filter);
    query.open();
}

} // namespace

int runReportBatch(int argc, const char *const *argv, std::FILE *out, std::FILE *err)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    ReportOptions options;
    try {
        options = parseReportOptions(arguments, QDate::currentDate());
    } catch (const UsageError &error) {
        std::fprintf(err, "talmo report: %s\n", error.what());
        return 2;
    }
    try {
        Module::instance();
        // The screen's checks, whatever the output: a request without its dates, an account
        // line that is no number or a code the screen refuses stops the run before any output.
        if (const auto refusal = reports::refusalOf(options.filter))
            throw platform::Error(refusal->message.toStdString());
        reports::refuseUnknownIndex(options.filter);
        const reports::ReportHeading heading = reports::headingFromFilter(options.filter);
        const QString accountsLeftOut
            = reports::storeAccountsToLeaveOut(options.filter.contasDesconsideradas);
        platform::db::Query query;
        switch (options.output) {
        case ReportOptions::Output::Rows:
            openReportQuery(query, options.filter);
            platform::db::CsvWriter::write(query, out);
            break;
        case ReportOptions::Output::Pdf: {
            const platform::InterruptionScope interruption;
            writeReportPdf(options, heading, accountsLeftOut, err);
            break;
        }
        case ReportOptions::Output::Xlsx: {
            // The spreadsheet export's own sheet; a batch run asks nothing and replaces the file.
            const platform::InterruptionScope interruption;
            openReportQuery(query, options.filter);
            framework::writeQuerySheet(query, options.outputPath,
                                       platform::InterruptionScope::check);
            break;
        }
        }
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(err, "talmo report: %s\n", error.what());
        return 1;
    }
}

} // namespace module
