/*
 * Owns the bands and groups of a report and sends its pages to a device. print() picks the device
 * by its name, letter case ignored, and printTo() takes it through a fixed order: prepare, start
 * the run, consume its pages.
 */
#include "platform/report/Report.h"

#include "platform/core/Error.h"
#include "platform/report/PdfDevice.h"
#include "platform/report/PrinterDevice.h"
#include "platform/report/ReportRun.h"
#include "platform/report/ReportViewer.h"

namespace platform::report {

Report::Report() = default;

Report::~Report()
{
    if (m_viewer)
        m_viewer->setReport(nullptr);
    // Abandoning also unregisters the run, so its destructor, if it comes later, no longer writes
    // to this report.
    if (m_run)
        m_run->abandon();
}

Group &Report::addGroup(const QString &breakField)
{
    // Groups are held by pointer, so the reference returned stays valid when more are added.
    return *m_groups.emplace_back(std::make_unique<Group>(breakField));
}

std::vector<const Band *> Report::bands() const
{
    std::vector<const Band *> all { &m_title, &m_pageHeader, &m_detail, &m_summary, &m_pageFooter };
    for (const auto &group : m_groups) {
        all.push_back(&group->header());
        all.push_back(&group->footer());
    }
    return all;
}

bool Report::print()
{
    const QString &device = m_printSettings.deviceType;
    if (device.compare(u"Screen", Qt::CaseInsensitive) == 0) {
        if (!m_viewer)
            throw Error("The report has no viewer to print to the screen");
        return printTo(*m_viewer);
    }
    if (device.compare(u"Printer", Qt::CaseInsensitive) == 0) {
        PrinterDevice printer(m_printSettings);
        return printTo(printer);
    }
    if (device.compare(u"PDFFile", Qt::CaseInsensitive) == 0) {
        PdfDevice pdf(m_printSettings.textFileName);
        return printTo(pdf);
    }
    throw Error("Unknown report device: " + device.toStdString());
}

bool Report::printTo(ReportDevice &device)
{
    // Comes before start(), whose run calls the before-print handler and opens the pipeline; a
    // cancelled dialog thus leaves both untouched.
    if (!device.prepare(*this))
        return false;
    // The first pass is over when start() returns; the device then owns the run.
    device.consume(start(&device));
    return true;
}

std::unique_ptr<ReportRun> Report::start(ReportDevice *device)
{
    return std::make_unique<ReportRun>(*this, device);
}

} // namespace platform::report
