#pragma once

#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"

namespace previewtest {

// A small list of payable titles to preview: a page header with the title and the column
// heads, one detail line per title (number, supplier, due date, amount) and "Página N de M" in
// the page footer. About 55 titles fit on a page.
class SampleReport
{
public:
    explicit SampleReport(int titles);

    platform::report::MemoryPipeline rows;
    platform::report::Report report;
};

} // namespace previewtest
