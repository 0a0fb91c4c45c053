#include "module/ReportBatchPdf.h"

#include "module/ReportOptions.h"
#include "platform/core/Interruption.h"
#include "platform/core/TerminalProgress.h"
#include "platform/db/Query.h"
#include "platform/report/PdfDevice.h"
#include "platform/report/Report.h"
#include "reports/payables_by_cost_object/PayablesReport.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"
#include "reports/payables_by_cost_object/ReportSql.h"

#include <unistd.h>

namespace module {

namespace {

// The pages of a run on the error stream: on a terminal the pages laid out, counted as the
// page footer prints, then the pages written, on one line rewritten in place; elsewhere (a
// log, or the host's captured stream) a line at every tenth of the pages written, for long
// runs only.
class PageProgress
{
public:
    PageProgress(platform::report::Report &report, platform::report::PdfDevice &pdf,
                 std::FILE *err)
        : m_report(report)
        , m_err(err)
        , m_interactive(isatty(fileno(err)) == 1)
        , m_written(err, m_interactive, "talmo report: pages written")
    {
        report.pageFooter().afterPrint = [this] { pageLaidOut(); };
        pdf.pageWritten = [this](int page, int pageCount) { pageWritten(page, pageCount); };
    }
    // Ends the terminal's line, also when the run failed, so that a message starts afresh.
    ~PageProgress()
    {
        m_report.pageFooter().afterPrint = nullptr;
        if (m_interactive && m_laidOut > 0)
            std::fputc('\n', m_err);
        std::fflush(m_err);
    }
    PageProgress(const PageProgress &) = delete;
    PageProgress &operator=(const PageProgress &) = delete;

private:
    // Ctrl+C or SIGTERM: the run stops at the next page and the device drops the unfinished
    // file.
    void pageLaidOut()
    {
        platform::InterruptionScope::check();
        ++m_laidOut;
        if (m_interactive)
            std::fprintf(m_err, "\rtalmo report: laying out page %d", m_laidOut);
    }

    void pageWritten(int page, int pageCount)
    {
        platform::InterruptionScope::check();
        if (m_interactive || pageCount >= LongRun)
            m_written.update(page, pageCount);
    }

    static constexpr int LongRun = 100; // pages

    platform::report::Report &m_report;
    std::FILE *m_err;
    bool m_interactive;
    platform::TerminalProgress m_written;
    int m_laidOut = 0;
};

} // namespace

void writeReportPdf(const ReportOptions &options, const reports::ReportHeading &heading,
                    const QString &accountsLeftOut, std::FILE *err)
{
    const reports::ReportFilter &filter = options.filter;
    // A PDF lays its pages out in one pass over the rows, forward: none is kept behind the
    // current one, so memory stays flat whatever the year holds.
    platform::db::Query relatorio;
    relatorio.setUniDirectional(true);
    relatorio.sql().setText(reports::ReportSql::text("Q_Relatorio"));
    relatorio.beforeOpen
        = [&filter](platform::db::Query &query) { reports::bindReportQuery(query, filter); };
    platform::db::Query subRelatorio;

    reports::PayablesReport payables(relatorio, subRelatorio);
    payables.setAccountsLeftOut(accountsLeftOut);
    payables.headingAtStart = [&heading] { return heading; };
    platform::report::Report &report = payables.ppReport2();
    platform::report::PdfDevice pdf(options.outputPath);
    PageProgress progress(report, pdf, err);
    report.printTo(pdf);
}

} // namespace module
