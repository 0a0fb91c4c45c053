/*
 * Turns a report into numbered pages. The flow walks the body and calls back into place and
 * breakPage, which open pages on demand, ask the breaker for positions and close each page with
 * its footer; nextPage takes the closed pages from a queue. Measuring goes through the same steps
 * and page bands but keeps no items. A row must be set with setPageRow before a page with a
 * visible header or footer starts, since those bands are laid out from it.
 */
#include "platform/report/PageGenerator.h"

#include "platform/core/Error.h"
#include "platform/report/BandFlow.h"
#include "platform/report/BandLayout.h"
#include "platform/report/Report.h"
#include "platform/report/SubReport.h"

#include <algorithm>

namespace platform::report {

namespace {

// Item edges computed along different paths may differ in their last bits.
constexpr double Epsilon = 1e-6;

double bandHeight(Band &band)
{
    return band.isVisible() ? band.height() : 0.0;
}

// For example, paper 297 high with margins of 6.35, a header of 20 and a footer of 10 leaves 297 -
// 12.7 - 30 = 254.3.
double bodyHeight(Report &report)
{
    const PageSetup &setup = report.pageSetup();
    return setup.paperSize.height() - setup.margins.top() - setup.margins.bottom()
        - bandHeight(report.pageHeader()) - bandHeight(report.pageFooter());
}

} // namespace

// Header and footer heights are read once, here. The flow receives this object while the members
// declared after m_flow are not yet initialised, so its constructor must not place bands or break
// pages.
PageGenerator::PageGenerator(Report &report, const TextMeasure &measure, Mode mode, int pageCount)
    : m_report(report)
    , m_measure(measure)
    , m_mode(mode)
    , m_pageCount(pageCount)
    , m_bodyTop(report.pageSetup().margins.top() + bandHeight(report.pageHeader()))
    , m_footerTop(report.pageSetup().paperSize.height() - report.pageSetup().margins.bottom()
                  - bandHeight(report.pageFooter()))
    , m_breaker(bodyHeight(report))
    , m_flow(std::make_unique<BandFlow>(report, *this, 0.0, true))
{
}

// Defined here because unique_ptr needs the complete BandFlow to delete it, and the header only
// declares it.
PageGenerator::~PageGenerator() = default;

std::optional<Page> PageGenerator::nextPage()
{
    // One step can close no page or several: a band cut into three slices on an empty page closes
    // two, which is why there is a queue.
    while (m_ready.empty() && advance()) { }
    if (m_ready.empty())
        return std::nullopt;
    Page page = std::move(m_ready.front());
    m_ready.pop_front();
    return page;
}

bool PageGenerator::step()
{
    return advance();
}

bool PageGenerator::advance()
{
    if (m_finished)
        return false;
    if (!m_flow->step()) {
        // A report always has a page, even without rows: its headers and summary print.
        if (!m_pageOpen)
            startPage();
        // The step that closes the last page still returns true; the call after it returns false.
        finishPage();
        m_finished = true;
    }
    return true;
}

LayoutContext PageGenerator::context(const RowSnapshot &row) const
{
    return LayoutContext { m_measure,    row, m_pageNumber, m_pageCount, m_report.printDateTime(),
                           isMeasuring() };
}

void PageGenerator::startPage()
{
    // The number goes up before the header prints, because context passes it to the header's
    // layout.
    ++m_pageNumber;
    m_pageOpen = true;
    if (m_mode == Mode::Produce) {
        m_page.emplace(m_pageNumber, m_report.pageSetup().paperSize);
        m_page->reserve(m_itemsPerPage);
    }
    printPageBand(m_report.pageHeader(), m_report.pageSetup().margins.top());
}

void PageGenerator::finishPage()
{
    printPageBand(m_report.pageFooter(), m_footerTop);
    m_pageOpen = false;
    if (m_page) {
        m_itemsPerPage = std::max(m_itemsPerPage, m_page->items().size());
        m_ready.push_back(std::move(*m_page));
        m_page.reset();
    }
}

void PageGenerator::printPageBand(Band &band, double top)
{
    // A page band has a fixed place; a child report cannot flow out of it.
    if (const auto subReports = band.visibleSubReports(); !subReports.empty())
        throw Error("Sub-report " + subReports.front()->name().toStdString()
                    + " cannot print in a page header or footer");
    // Both hooks run in both passes, even for a hidden band. beforePrint comes ahead of the
    // visibility test, so it can show or hide the band for this page.
    if (band.beforePrint)
        band.beforePrint();
    if (band.isVisible())
        put(band.layout(context(*m_pageRow)).takeItems(),
            QPointF(m_report.pageSetup().margins.left(), top));
    if (band.afterPrint)
        band.afterPrint();
}

void PageGenerator::put(std::vector<PageItem> items, QPointF offset)
{
    if (!m_page)
        return;
    for (PageItem &item : items) {
        translateItem(item, offset);
        m_page->add(std::move(item));
    }
}

void PageGenerator::breakPage()
{
    // The breaker resets its own cursor when it answers true, so only the page itself is left to
    // change here.
    if (m_pageOpen && m_breaker.breakPage()) {
        finishPage();
        startPage();
    }
}

void PageGenerator::place(BandLayout layout, double left)
{
    if (!m_pageOpen)
        startPage();
    const std::vector<double> splits
        = layout.height() > m_breaker.bodyHeight() ? layout.splitPoints() : std::vector<double>();
    const std::vector<PageBreaker::Slice> slices = m_breaker.place(layout.height(), splits);

    // Each item goes with the slice its top edge falls in.
    std::vector<std::vector<PageItem>> parts(slices.size());
    if (m_mode == Mode::Produce) {
        for (PageItem &item : layout.takeItems()) {
            const double top = itemBounds(item).top();
            std::size_t s = 0;
            // With slices [0, 80) and [80, 150), an item whose top comes out as 79.9999999 goes to
            // the second. The last slice takes whatever remains.
            while (s + 1 < slices.size() && top >= slices[s].to - Epsilon)
                ++s;
            parts[s].push_back(std::move(item));
        }
    }
    const double x = m_report.pageSetup().margins.left() + left;
    for (std::size_t s = 0; s < slices.size(); ++s) {
        if (slices[s].newPage) {
            finishPage();
            startPage();
        }
        // Subtracting the slice's start moves its first line to the slice's top: an item at 90 in
        // a slice from 80, printed at 0, lands 10 below the body's top.
        put(std::move(parts[s]), QPointF(x, m_bodyTop + slices[s].top - slices[s].from));
    }
}

} // namespace platform::report
