#include "platform/report/ReportViewer.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PrinterDevice.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"
#include "platform/report/SystemVariable.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <utility>

namespace platform::report {

namespace {

// Background production works in slices this long, so that the window stays responsive.
constexpr int SliceMilliseconds = 30;
// While counting, the event loop runs after this long, so that a stop asked for takes effect
// well within a fifth of a second (a page's count on top); a short report never lets it run.
constexpr int CountingEventMilliseconds = 50;

} // namespace

ReportViewer::ReportViewer(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
    verticalScrollBar()->setSingleStep(LineIncrement);
    horizontalScrollBar()->setSingleStep(LineIncrement);
    m_generation.setInterval(0);
    connect(&m_generation, &QTimer::timeout, this, &ReportViewer::generateInBackground);
}

ReportViewer::~ReportViewer()
{
    setReport(nullptr);
}

void ReportViewer::setReport(Report *report)
{
    if (report == m_report)
        return;
    m_generation.stop();
    m_run.reset();
    m_pages.clear();
    m_pageCount = 0;
    m_current = 0;
    m_earlyPageShown = false;
    if (m_report)
        m_report->m_viewer = nullptr;
    m_report = report;
    if (report) {
        if (report->m_viewer)
            report->m_viewer->setReport(nullptr);
        report->m_viewer = this;
    }
    updateScrollBars();
    viewport()->update();
}

bool ReportViewer::prepare(const Report &)
{
    m_stopRequested = false;
    m_pendingPage = 0;
    m_sinceEvents.start();
    setRunning(true);
    return true;
}

void ReportViewer::setRunning(bool running)
{
    if (!running)
        m_pendingPage = 0;
    if (std::exchange(m_running, running) != running)
        emit runningChanged(running);
}

bool ReportViewer::countingPage(int pagesCounted)
{
    setStatus(m_pagesCounted.arg(pagesCounted));
    if (m_sinceEvents.elapsed() >= CountingEventMilliseconds) {
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
    return !m_stopRequested;
}

bool ReportViewer::wantsEarlyFirstPage() const
{
    return true;
}

void ReportViewer::earlyFirstPage(Page page)
{
    m_generation.stop();
    m_run.reset();
    m_pages.clear();
    m_pages.push_back(std::move(page));
    m_pageCount = 0;
    m_current = 0;
    showPage(1);
    m_earlyPageShown = true;
}

// A count that failed (a lost connection, say) leaves the page it showed, and says why instead
// of the count; a stopped one leaves nothing.
void ReportViewer::runFailed(const QString &reason)
{
    setRunning(false);
    if (!std::exchange(m_earlyPageShown, false))
        return;
    if (!reason.isEmpty()) {
        setStatus(reason);
        return;
    }
    m_pages.clear();
    m_current = 0;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::stopGeneration()
{
    // A count in progress sees the request at its next page and ends itself.
    m_stopRequested = true;
    m_earlyPageShown = false;
    setRunning(false);
    m_generation.stop();
    m_run.reset();
    m_pages.clear();
    m_pageCount = 0;
    m_current = 0;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::consume(std::unique_ptr<ReportRun> run)
{
    m_generation.stop();
    m_pages.clear();
    m_run = std::move(run);
    m_pageCount = m_run->pageCount();
    const int pending = m_pendingPage;
    setRunning(false);
    generateNext();
    if (std::exchange(m_earlyPageShown, false) && !m_pages.empty()) {
        // The page shown takes its final form where it stands, scrolled as its user left it;
        // the page box learns the count.
        viewport()->update();
        setStatus(pageOfPagesText(m_current, m_pageCount, m_pageOfPages));
        emit pageChanged(m_current);
    } else {
        m_current = 0;
        showPage(1);
    }
    if (m_run)
        m_generation.start();
    if (pending > 0)
        showPage(pending);
}

bool ReportViewer::generateNext()
{
    if (!m_run)
        return false;
    std::optional<Page> page = m_run->nextPage();
    if (!page) {
        m_run.reset();
        m_generation.stop();
        return false;
    }
    m_pages.push_back(std::move(*page));
    return true;
}

void ReportViewer::generateInBackground()
{
    // Qt's event loop must never see an exception: a failure stops production and is told.
    try {
        QElapsedTimer slice;
        slice.start();
        while (slice.elapsed() < SliceMilliseconds && generateNext()) { }
    } catch (const std::exception &error) {
        m_run.reset();
        m_generation.stop();
        const QString message = QString::fromUtf8(error.what());
        setStatus(message);
        emit generationFailed(message);
    }
}

void ReportViewer::generateAll()
{
    while (generateNext()) { }
}

const Page *ReportViewer::page(int number) const
{
    if (number < 1 || number > int(m_pages.size()))
        return nullptr;
    return &m_pages[std::size_t(number - 1)];
}

void ReportViewer::firstPage()
{
    showPage(1);
}

void ReportViewer::priorPage()
{
    showPage(m_current - 1);
}

void ReportViewer::nextPage()
{
    showPage(m_current + 1);
}

void ReportViewer::lastPage()
{
    if (m_running) {
        m_pendingPage = INT_MAX;
        return;
    }
    generateAll();
    showPage(int(m_pages.size()));
}

void ReportViewer::gotoPage(int number)
{
    showPage(number);
}

void ReportViewer::showPage(int number)
{
    // The run's pages after the first exist once they are counted.
    if (m_running && number > int(m_pages.size())) {
        m_pendingPage = number;
        return;
    }
    while (number > int(m_pages.size()) && generateNext()) { }
    number = std::clamp(number, 1, std::max(1, int(m_pages.size())));
    if (m_pages.empty() || number == m_current)
        return;
    m_current = number;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    setStatus(pageOfPagesText(m_current, m_pageCount, m_pageOfPages));
    emit pageChanged(m_current);
}

void ReportViewer::setStatusTexts(const QString &pageOfPages, const QString &pagesCounted)
{
    m_pageOfPages = pageOfPages;
    m_pagesCounted = pagesCounted;
}

void ReportViewer::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

void ReportViewer::print()
{
    if (!m_report || m_report->isCounting())
        return;
    // The run shown must end (and close the pipeline) before the report runs again.
    generateAll();
    PrinterDevice printer(m_report->printSettings(), this);
    m_report->printTo(printer);
}

void ReportViewer::setZoomSetting(ZoomSetting setting)
{
    m_zoomSetting = setting;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::setZoomPercentage(int percent)
{
    m_zoomPercentage = std::max(1, percent);
    setZoomSetting(ZoomSetting::Percentage);
}

int ReportViewer::zoomPercentage() const
{
    if (m_zoomSetting == ZoomSetting::Percentage)
        return m_zoomPercentage;
    return qRound(pixelsPerMm() / screenPixelsPerMm() * 100);
}

double ReportViewer::screenPixelsPerMm() const
{
    return logicalDpiX() / 25.4;
}

QSizeF ReportViewer::paperSize() const
{
    if (const Page *shown = page(m_current))
        return shown->size();
    return m_report ? m_report->pageSetup().paperSize : QSizeF(210, 297);
}

double ReportViewer::pixelsPerMm() const
{
    const QSizeF paper = paperSize();
    const double width = std::max(1, viewport()->width() - 2 * PageMargin) / paper.width();
    const double height = std::max(1, viewport()->height() - 2 * PageMargin) / paper.height();
    switch (m_zoomSetting) {
    case ZoomSetting::PageWidth:
        return width;
    case ZoomSetting::WholePage:
        return std::min(width, height);
    case ZoomSetting::Percentage:
        break;
    }
    return m_zoomPercentage / 100.0 * screenPixelsPerMm();
}

void ReportViewer::updateScrollBars()
{
    const QSizeF page = paperSize() * pixelsPerMm();
    const QSize view = viewport()->size();
    const int width = qCeil(page.width()) + 2 * PageMargin;
    const int height = qCeil(page.height()) + 2 * PageMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportViewer::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ReportViewer::paintEvent(QPaintEvent *)
{
    const Page *shown = page(m_current);
    if (!shown)
        return;
    QPainter painter(viewport());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    const double scale = pixelsPerMm();
    const QSizeF size = shown->size() * scale;
    // A page narrower than the view is centred; a wider one scrolls.
    const double left = size.width() + 2 * PageMargin <= viewport()->width()
        ? (viewport()->width() - size.width()) / 2
        : PageMargin - horizontalScrollBar()->value();
    const QPointF origin(left, PageMargin - verticalScrollBar()->value());
    painter.fillRect(QRectF(origin, size), palette().color(QPalette::Base));
    PagePainter(painter, scale, origin).paint(*shown);
}

} // namespace platform::report
