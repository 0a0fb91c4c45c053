#pragma once

#include "platform/report/RowSnapshot.h"

#include <vector>

namespace platform::report {

class Band;
class DataPipeline;
class PageGenerator;
class Report;
class RunningTotal;
class SubReport;

// The body of one report walked over its rows, one step at a time: the title, each row with
// the group footers and headers its breaks call for and the detail band, then the last
// footers and the summary. Bands go to the page generator; running totals add up here. A
// sub-report's child report runs a flow of its own inside the band that holds it.
class BandFlow
{
public:
    // `left`: where the report's bands start, from the page body's left edge. The main
    // report's flow also supplies the row the page header and footer print.
    BandFlow(Report &report, PageGenerator &pages, double left, bool mainReport);

    // Prints the next piece (the opening, one row, or the closing); false once all is printed.
    bool step();

private:
    enum class Stage { Opening, Rows, Closing };

    static RowSnapshot::Fields fieldsOf(const Report &report, bool measuring);
    void collectTotals();
    // The outermost group whose break field changed from the previous row; the group count
    // when none did.
    std::size_t breakLevel() const;
    void printRow();
    void printBand(Band &band, const RowSnapshot &row);
    void printChild(SubReport &sub);
    void setPageRow(const RowSnapshot &row);

    Report &m_report;
    DataPipeline &m_pipeline;
    PageGenerator &m_pages;
    double m_left;
    bool m_main;
    Stage m_stage = Stage::Opening;
    bool m_hasRows = false;
    RowSnapshot m_current;
    RowSnapshot m_previous;
    struct Total
    {
        RunningTotal *total;
        std::size_t resetLevel; // resets when a group at this level or outside it breaks
    };
    std::vector<Total> m_totals;
};

} // namespace platform::report
