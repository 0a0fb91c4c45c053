#pragma once

#include "reports/payables_by_cost_object/ReportHeading.h"

#include <QString>

#include <cstdio>

namespace module {

struct ReportOptions;

// The report of a batch request written to a PDF file through the PDF device, with the
// same layout as a run from the window and the heading the run's checks answered.
// `accountsLeftOut` is the list the run stored under the clause list's key 2, joined for the
// heading. Shows the pages written on `err` as the run goes, and stops at the next page when
// an InterruptionScope records Ctrl+C or SIGTERM. The file appears only once complete.
void writeReportPdf(const ReportOptions &options, const reports::ReportHeading &heading,
                    const QString &accountsLeftOut, std::FILE *err);

} // namespace module
