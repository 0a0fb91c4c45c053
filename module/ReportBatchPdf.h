#pragma once

#include <QString>

#include <cstdio>

namespace module {

struct ReportOptions;

// The report of a batch request written to a PDF file through the "PDFFile" device, with the
// same layout, checks and heading look-ups as a run from the window. `accountsLeftOut` is the
// list the run stored under the clause list's key 2, joined for the heading. Shows the pages
// written on `err` as the run goes, and stops at the next page when an InterruptionScope
// records Ctrl+C or SIGTERM. A failed check throws before the file is created; the
// file appears only once complete.
void writeReportPdf(const ReportOptions &options, const QString &accountsLeftOut, std::FILE *err);

} // namespace module
