#pragma once

namespace platform::report {
class DataPipeline;
class Report;
} // namespace platform::report

namespace bench {

// Lays out a report shaped like the payables report (its page header, three nested groups
// with totals, eleven detail columns with a wrapping title number, page footer with page N of
// M, summary) over the pipeline.
void buildPayablesLikeReport(platform::report::Report &report,
                             platform::report::DataPipeline &pipeline);

} // namespace bench
