#pragma once

#include "platform/report/Band.h"
#include "platform/report/Group.h"
#include "platform/report/PageSetup.h"
#include "platform/report/PrintSettings.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

namespace platform::report {

class DataPipeline;
class ReportDevice;
class ReportRun;
class ReportViewer;

// A banded report over a data pipeline. Per page: the page header at the top margin and the
// page footer at the bottom margin. Between them the body: the title, then for each row the
// footers of the groups that end and the headers of the groups that begin (outermost first),
// the detail band, and after the last row the summary.
//
// For the viewer a run takes two passes over the rows. The first only measures, to count the
// pages; the second produces the pages as the viewer asks for them. Both raise the same band
// events, so a handler that changes what prints (visibility, a sub-report's data) does so alike
// in both. For a file or a printer the first pass lays the pages out and keeps them, and is
// the only one: its handlers run once, and see no page count (it is filled into the page
// count texts as the pages go out). The report's before-print handler runs once per run,
// before its pipeline opens.
class Report
{
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    DataPipeline *pipeline() const { return m_pipeline; }
    void setPipeline(DataPipeline *pipeline) { m_pipeline = pipeline; }

    PageSetup &pageSetup() { return m_pageSetup; }
    const PageSetup &pageSetup() const { return m_pageSetup; }
    PrintSettings &printSettings() { return m_printSettings; }
    const PrintSettings &printSettings() const { return m_printSettings; }

    Band &title() { return m_title; }
    Band &pageHeader() { return m_pageHeader; }
    Band &detail() { return m_detail; }
    Band &summary() { return m_summary; }
    Band &pageFooter() { return m_pageFooter; }

    // Groups nest in the order they are added, the first outermost.
    Group &addGroup(const QString &breakField);
    const std::vector<std::unique_ptr<Group>> &groups() const { return m_groups; }

    std::function<void()> beforePrint;

    // The running run's state, for handlers: the pass, and the page count once the first pass
    // has counted them (a file's or a printer's run has no second pass); the date and time the
    // run started.
    bool isSecondPass() const { return m_secondPass; }
    int pageCount() const { return m_pageCount; }
    QDateTime printDateTime() const { return m_printDateTime; }

    // Prints to the device the settings name: "Screen" is the viewer showing this report.
    // False when the user cancelled the print dialog; failures throw.
    bool print();
    bool printTo(ReportDevice &device);
    // Runs the before-print handler and the first pass; the run then produces the pages.
    // A run still producing pages of this report is abandoned. The device, when given, is
    // told each page the first pass counts and may stop the run there.
    std::unique_ptr<ReportRun> start(ReportDevice *device = nullptr);
    // While a run's first pass counts the pages; no other run of the report starts then.
    bool isCounting() const { return m_counting; }

    ReportViewer *viewer() const { return m_viewer; }

    // Every band the report owns, groups included, for walks over all components.
    std::vector<const Band *> bands() const;

private:
    friend class ReportRun;
    friend class ReportViewer;

    DataPipeline *m_pipeline = nullptr;
    PageSetup m_pageSetup;
    PrintSettings m_printSettings;
    Band m_title;
    Band m_pageHeader;
    Band m_detail;
    Band m_summary;
    Band m_pageFooter;
    std::vector<std::unique_ptr<Group>> m_groups;

    bool m_secondPass = false;
    int m_pageCount = 0;
    QDateTime m_printDateTime;
    ReportRun *m_run = nullptr;
    bool m_counting = false;
    ReportViewer *m_viewer = nullptr;
};

} // namespace platform::report
