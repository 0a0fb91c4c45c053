#pragma once

#include "platform/core/Error.h"
#include "reports/payables_by_cost_object/ReportFilter.h"

#include <QString>
#include <QStringList>

namespace module {

// A batch request of the report: the filters and where the result goes.
struct ReportOptions
{
    enum class Output { Rows, Pdf, Xlsx };

    reports::ReportFilter filter;
    Output output = Output::Rows;
    QString outputPath;
};

// A command line the report cannot read.
class UsageError : public platform::Error
{
public:
    using Error::Error;
};

// Reads the report's command-line words (filters, print options, one output). Throws
// UsageError with a one-line message naming the bad word; the base date defaults to
// today, dates read YYYY-MM-DD or DD/MM/YYYY.
ReportOptions parseReportOptions(const QStringList &arguments, const QDate &today);

} // namespace module
