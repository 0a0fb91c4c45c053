#pragma once

#include "platform/core/Error.h"
#include "platform/report/Page.h"
#include "platform/report/TextMeasure.h"

#include <memory>
#include <optional>

namespace platform::report {

class DataPipeline;
class PageGenerator;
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
// first pass (events raised, pages counted, none kept), telling the
// device each page counted; the pages of the second pass then come one at a time from
// nextPage(), so a device holds only the page it paints. The pipeline closes after the last
// page, on failure, when the device stops the count, or when the run is abandoned.
class ReportRun
{
public:
    explicit ReportRun(Report &report, ReportDevice *device = nullptr);
    ~ReportRun();
    ReportRun(const ReportRun &) = delete;
    ReportRun &operator=(const ReportRun &) = delete;

    Report &report() const { return m_report; }
    int pageCount() const { return m_pageCount; }
    bool isFinished() const { return !m_pages; }

    // The next page of the second pass; nothing after the last one.
    std::optional<Page> nextPage();
    // Stops producing pages and closes the pipeline.
    void abandon() noexcept;

private:
    Report &m_report;
    DataPipeline *m_pipeline;
    TextMeasure m_measure;
    int m_pageCount = 0;
    std::unique_ptr<PageGenerator> m_pages;
    bool m_pipelineOpen = false;
    bool m_registered = false; // the report knows this run as its running one
};

} // namespace platform::report
