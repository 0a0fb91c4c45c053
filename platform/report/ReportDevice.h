#pragma once

#include "platform/report/Page.h"

#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace platform::report {

class Report;
class ReportRun;

// Where a report's pages go: the viewer, a printer, a PDF file.
class ReportDevice
{
public:
    virtual ~ReportDevice();

    // What the device needs before the run starts (the print dialog); false cancels the run
    // before any handler of the report runs.
    virtual bool prepare(const Report &report);
    // Told between the pages of the first pass, which counts them (the first page counted
    // is 1): false stops the run there, closing its pipeline, and the run raises
    // GenerationStopped. A device with a window shows the progress here and lets its user
    // stop a long report.
    virtual bool countingPage(int pagesCounted);
    // A device that shows pages as they come may have the first page before the pages are
    // counted, so that its user sees it while a long report is counted; its page count
    // texts say the count is not known yet. The run's own first page follows in consume().
    virtual bool wantsEarlyFirstPage() const;
    // A device that takes every page once, in order, after the count (a file, a printer) gets
    // the pages the count laid out, kept aside, rather than a second pass over the rows: the
    // report's bands and handlers run once, and the page count texts are filled in as each
    // page comes out. A device that moves between pages (the viewer) has the second pass.
    virtual bool keepsCountedPages() const;
    virtual void earlyFirstPage(Page page);
    // The run failed (for the reason given) or was stopped (no reason) before its pages were
    // counted.
    virtual void runFailed(const QString &reason);
    // Takes the run's pages in order, as the run produces them.
    virtual void consume(std::unique_ptr<ReportRun> run) = 0;

protected:
    // Paints the pages numbered from `fromPage` to `toPage` (0: to the last), one per device
    // page; the others are read all the same. `failure` is the message when the device
    // cannot be opened; `painted`, when given, is told each page painted.
    static void paintPages(QPagedPaintDevice &device, ReportRun &run, double pixelsPerMm,
                           int fromPage, int toPage, const QString &failure,
                           const std::function<void(int page)> &painted = {});
};

} // namespace platform::report
