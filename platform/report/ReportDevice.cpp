/*
 * Gives devices their default answers and the painting loop shared by those that print on paged
 * paint devices. By default a device needs no preparation, lets the count go on, and asks for
 * neither an early first page nor kept pages. paintPages() draws pages from the run until it has
 * no more.
 */
#include "platform/report/ReportDevice.h"

#include "platform/core/Error.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfEngineHeap.h"
#include "platform/report/ReportRun.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace platform::report {

ReportDevice::~ReportDevice() = default;

bool ReportDevice::prepare(const Report &)
{
    return true;
}

bool ReportDevice::countingPage(int)
{
    return true;
}

bool ReportDevice::wantsEarlyFirstPage() const
{
    return false;
}

bool ReportDevice::keepsCountedPages() const
{
    return false;
}

void ReportDevice::earlyFirstPage(Page) {}

void ReportDevice::runFailed(const QString &) {}

void ReportDevice::paintPages(QPagedPaintDevice &device, ReportRun &run, double pixelsPerMm,
                              int fromPage, int toPage, const QString &failure,
                              const std::function<void(int page)> &painted)
{
    keepPdfPageBuffers();
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(failure.toStdString());
    PagePainter pages(painter, pixelsPerMm);
    bool first = true;
    while (const std::optional<Page> page = run.nextPage()) {
        // For 3 to 5 of 10 pages, the other seven are read but not painted; reading to the end
        // lets the run finish and release what it holds.
        if (page->number() < fromPage || (toPage > 0 && page->number() > toPage))
            continue;
        // begin() has already opened the first device page, so a new one is needed only from the
        // second painted page on; otherwise the output would start with a blank page.
        if (!first && !device.newPage())
            throw Error(failure.toStdString());
        first = false;
        pages.paint(*page);
        if (painted)
            painted(page->number());
    }
    // Ended explicitly because the painter's destructor could not report a failure.
    if (!painter.end())
        throw Error(failure.toStdString());
}

} // namespace platform::report
