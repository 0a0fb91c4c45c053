#include "module/ReportBatch.h"

#include "module/Module.h"
#include "module/ReportBatchPdf.h"
#include "module/ReportBatchXlsx.h"
#include "module/ReportOptions.h"
#include "platform/core/Error.h"
#include "platform/db/CsvWriter.h"
#include "platform/db/Query.h"
#include "reports/payables_by_cost_object/AccountsToLeaveOut.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"
#include "reports/payables_by_cost_object/ReportSql.h"

#include <QStringList>

namespace module {

namespace {

void writeRows(const reports::ReportFilter &filter, std::FILE *out)
{
    platform::db::Query query;
    query.sql().setText(reports::ReportSql::text("Q_Relatorio"));
    reports::bindReportQuery(query, filter);
    query.open();
    platform::db::CsvWriter::write(query, out);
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
        const QString accountsLeftOut
            = reports::storeAccountsToLeaveOut(options.filter.contasDesconsideradas);
        switch (options.output) {
        case ReportOptions::Output::Rows:
            writeRows(options.filter, out);
            break;
        case ReportOptions::Output::Pdf:
            writeReportPdf(options, accountsLeftOut, err);
            break;
        case ReportOptions::Output::Xlsx:
            writeReportXlsx(options.filter, options.outputPath);
            break;
        }
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(err, "talmo report: %s\n", error.what());
        return 1;
    }
}

} // namespace module
