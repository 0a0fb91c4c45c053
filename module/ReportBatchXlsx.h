#pragma once

#include <QString>

namespace reports {
struct ReportFilter;
}

namespace module {

// The report query's rows for the filter written to a spreadsheet at the path, with the same
// sheet, header and cell types as the export from a report window (writeQuerySheet). Asks
// nothing: an existing file is replaced. Failures throw.
void writeReportXlsx(const reports::ReportFilter &filter, const QString &path);

} // namespace module
