#pragma once

#include "platform/report/LayoutContext.h"
#include "platform/report/Page.h"
#include "platform/report/PageBreaker.h"

#include <deque>
#include <memory>
#include <optional>

namespace platform::report {

class Band;
class BandFlow;
class BandLayout;
class Report;
class RowSnapshot;
class TextMeasure;

// One pass of a report: it walks the body, puts each band where the page breaker says, and
// closes each page with its footer. Measuring (the first pass) counts the pages and keeps
// none; producing (the second) hands out each page as soon as it is complete.
class PageGenerator
{
public:
    enum class Mode { Measure, Produce };

    // `pageCount`: the first pass's count, for "page N of M" (0 while measuring).
    PageGenerator(Report &report, const TextMeasure &measure, Mode mode, int pageCount);
    ~PageGenerator();

    // Produce: the next complete page, or nothing after the last.
    std::optional<Page> nextPage();
    // Measure: one step of the walk (a band placed, a page closed); false once it is walked.
    bool step();
    // The pages begun so far.
    int pageNumber() const { return m_pageNumber; }

    // For the flows of the report and its sub-reports.
    bool isMeasuring() const { return m_mode == Mode::Measure; }
    LayoutContext context(const RowSnapshot &row) const;
    void setPageRow(const RowSnapshot &row) { m_pageRow = &row; }
    void place(BandLayout layout, double left);
    void breakPage();

private:
    bool advance();
    void startPage();
    void finishPage();
    void printPageBand(Band &band, double top);
    void put(std::vector<PageItem> items, QPointF offset);

    Report &m_report;
    const TextMeasure &m_measure;
    Mode m_mode;
    int m_pageCount;
    double m_bodyTop;
    double m_footerTop;
    PageBreaker m_breaker;
    const RowSnapshot *m_pageRow = nullptr;
    std::unique_ptr<BandFlow> m_flow;
    std::optional<Page> m_page;
    std::deque<Page> m_ready;
    int m_pageNumber = 0;
    // Room for as many items as the fullest page so far held, so that filling a page does not
    // grow its list again and again.
    std::size_t m_itemsPerPage = 0;
    bool m_pageOpen = false;
    bool m_finished = false;
};

} // namespace platform::report
