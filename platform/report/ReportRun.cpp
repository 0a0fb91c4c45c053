#include "platform/report/ReportRun.h"

#include "platform/core/Error.h"
#include "platform/report/DataPipeline.h"
#include "platform/report/PageCountTexts.h"
#include "platform/report/PageGenerator.h"
#include "platform/report/PageSpool.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDevice.h"

#include <QScopeGuard>

namespace platform::report {

namespace {

// What a run that ended early tells its device: nothing for a stop the user asked for.
QString failureReason(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const GenerationStopped &) {
        return {};
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Erro inesperado.");
    }
}

} // namespace

GenerationStopped::GenerationStopped() = default;
GenerationStopped::~GenerationStopped() = default;

// 1. Abandon the report's unfinished run; 2. the before-print handler; 3. for a device that
//    wants it, the first page laid out ahead, its page count unknown; 4. the first pass, page
//    by page, the device told of each (it may stop the run: the pipeline closes and
//    GenerationStopped goes up); 5. the kept pages or the second pass ready for nextPage().
ReportRun::ReportRun(Report &report, ReportDevice *device)
    : m_report(report)
    , m_pipeline(report.pipeline())
{
    if (!m_pipeline)
        throw Error("The report has no data pipeline");
    // A device that lets its user act while the pages are counted may be asked for a second
    // run; the one counting goes on alone.
    if (report.m_counting)
        throw GenerationStopped();
    if (report.m_run)
        report.m_run->abandon();
    report.m_printDateTime = QDateTime::currentDateTime();
    report.m_secondPass = false;
    report.m_pageCount = 0;
    if (report.beforePrint)
        report.beforePrint();

    m_pipeline->open();
    m_pipelineOpen = true;
    report.m_counting = true;
    const auto counted = qScopeGuard([&report] { report.m_counting = false; });
    try {
        if (device && device->wantsEarlyFirstPage()) {
            PageGenerator early(report, m_measure, PageGenerator::Mode::Produce, 0);
            if (std::optional<Page> page = early.nextPage())
                device->earlyFirstPage(std::move(*page));
        }
        if (device && device->keepsCountedPages())
            keepPages(*device);
        else
            countPages(device);
        report.m_pageCount = m_pageCount;
    } catch (...) {
        abandon();
        if (device)
            device->runFailed(failureReason(std::current_exception()));
        throw;
    }
    report.m_run = this;
    m_registered = true;
}

// The first pass only measures; the second produces the pages as they are asked for.
void ReportRun::countPages(ReportDevice *device)
{
    PageGenerator counter(m_report, m_measure, PageGenerator::Mode::Measure, 0);
    int told = 0;
    while (counter.step()) {
        if (device && counter.pageNumber() > told) {
            told = counter.pageNumber();
            if (!device->countingPage(told))
                throw GenerationStopped();
        }
    }
    m_pageCount = counter.pageNumber();
    m_report.m_secondPass = true;
    m_pages = std::make_unique<PageGenerator>(m_report, m_measure, PageGenerator::Mode::Produce,
                                              m_pageCount);
}

// The one pass lays out every page and keeps it; the rows are done with.
void ReportRun::keepPages(ReportDevice &device)
{
    m_kept = std::make_unique<PageSpool>();
    PageGenerator pages(m_report, m_measure, PageGenerator::Mode::Produce, 0);
    while (const std::optional<Page> page = pages.nextPage()) {
        m_kept->append(*page);
        if (!device.countingPage(page->number()))
            throw GenerationStopped();
    }
    m_pageCount = pages.pageNumber();
    closePipeline();
}

ReportRun::~ReportRun()
{
    abandon();
}

std::optional<Page> ReportRun::nextPage()
{
    if (isFinished())
        return std::nullopt;
    try {
        std::optional<Page> page = m_kept ? m_kept->next() : m_pages->nextPage();
        if (!page)
            abandon();
        else if (m_kept)
            fillPageCount(*page, m_pageCount, m_measure, m_report.printDateTime());
        return page;
    } catch (...) {
        abandon();
        throw;
    }
}

void ReportRun::closePipeline() noexcept
{
    if (m_pipelineOpen) {
        m_pipeline->close();
        m_pipelineOpen = false;
    }
}

void ReportRun::abandon() noexcept
{
    m_pages.reset();
    m_kept.reset();
    closePipeline();
    if (m_registered) {
        m_report.m_run = nullptr;
        m_registered = false;
    }
}

} // namespace platform::report
