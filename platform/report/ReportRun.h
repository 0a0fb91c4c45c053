#pragma once

#include "platform/core/Error.h"
#include "platform/report/Page.h"
#include "platform/report/TextMeasure.h"

#include <memory>
#include <optional>

namespace platform::report {

class DataPipeline;
class PageGenerator;
class PageSpool;
class Report;
class ReportDevice;

// The device stopped the run while its pages were being counted; nothing to tell the user.
class GenerationStopped : public platform::SilentAbort
{
public:
    GenerationStopped();
    ~GenerationStopped() override;
};

// One printing of a report. Constructing it runs the report's before-print handler, opens the
// pipeline, lays out the first page ahead for a device that shows it at once, and makes the
// first pass (events raised, pages counted), telling the device each page counted. For a
// device that keeps the counted pages, the first pass lays them out and keeps them on file
// (PageSpool) and is the only pass; nextPage() reads them back with the count filled in. For
// the others the first pass keeps none, and the pages of the second pass come one at a time
// from nextPage(). Either way a device holds only the page it paints. The pipeline closes
// after the last page is laid out, on failure, when the device stops the count, or when the
// run is abandoned.
class ReportRun
{
public:
    explicit ReportRun(Report &report, ReportDevice *device = nullptr);
    ~ReportRun();
    ReportRun(const ReportRun &) = delete;
    ReportRun &operator=(const ReportRun &) = delete;

    Report &report() const { return m_report; }
    int pageCount() const { return m_pageCount; }
    bool isFinished() const { return !m_pages && !m_kept; }

    // The next page, kept or of the second pass; nothing after the last one.
    std::optional<Page> nextPage();
    // Stops producing pages and closes the pipeline.
    void abandon() noexcept;

private:
    void countPages(ReportDevice *device);
    void keepPages(ReportDevice &device);
    void closePipeline() noexcept;

    Report &m_report;
    DataPipeline *m_pipeline;
    TextMeasure m_measure;
    int m_pageCount = 0;
    std::unique_ptr<PageGenerator> m_pages;
    std::unique_ptr<PageSpool> m_kept;
    bool m_pipelineOpen = false;
    bool m_registered = false; // the report knows this run as its running one
};

} // namespace platform::report
