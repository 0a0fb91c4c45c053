#include "platform/report/ReportRun.h"

#include "platform/core/Error.h"
#include "platform/report/DataPipeline.h"
#include "platform/report/PageGenerator.h"
#include "platform/report/Report.h"

namespace platform::report {

ReportRun::ReportRun(Report &report)
    : m_report(report)
    , m_pipeline(report.pipeline())
{
    if (!m_pipeline)
        throw Error("The report has no data pipeline");
    if (report.m_run)
        report.m_run->abandon();
    report.m_printDateTime = QDateTime::currentDateTime();
    report.m_secondPass = false;
    report.m_pageCount = 0;
    if (report.beforePrint)
        report.beforePrint();

    m_pipeline->open();
    m_pipelineOpen = true;
    try {
        m_pageCount = PageGenerator(report, m_measure, PageGenerator::Mode::Measure, 0).run();
        report.m_pageCount = m_pageCount;
        report.m_secondPass = true;
        m_pages = std::make_unique<PageGenerator>(report, m_measure, PageGenerator::Mode::Produce,
                                                  m_pageCount);
    } catch (...) {
        abandon();
        throw;
    }
    report.m_run = this;
    m_registered = true;
}

ReportRun::~ReportRun()
{
    abandon();
}

std::optional<Page> ReportRun::nextPage()
{
    if (!m_pages)
        return std::nullopt;
    try {
        std::optional<Page> page = m_pages->nextPage();
        if (!page)
            abandon();
        return page;
    } catch (...) {
        abandon();
        throw;
    }
}

void ReportRun::abandon() noexcept
{
    m_pages.reset();
    if (m_pipelineOpen) {
        m_pipeline->close();
        m_pipelineOpen = false;
    }
    if (m_registered) {
        m_report.m_run = nullptr;
        m_registered = false;
    }
}

} // namespace platform::report
