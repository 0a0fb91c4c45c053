/*
 * Drives a report's bands from its data pipeline to the page generator, as a small state machine
 * that advances one stage or row per step. Two snapshots carry the row being printed and the one
 * before it; comparing them finds group breaks, and swapping them moves on. Footers print from the
 * previous row, headers and detail from the current one. Sub-reports recurse: a nested flow runs
 * to its end inside the parent's band, on the same page generator.
 */
#include "platform/report/BandFlow.h"

#include "platform/core/Error.h"
#include "platform/report/DataPipeline.h"
#include "platform/report/PageGenerator.h"
#include "platform/report/Report.h"
#include "platform/report/RunningTotal.h"
#include "platform/report/SubReport.h"

#include <limits>

namespace platform::report {

namespace {

DataPipeline &pipelineOf(const Report &report)
{
    if (!report.pipeline())
        throw Error("The report has no data pipeline");
    return *report.pipeline();
}

// Closes a child report's pipeline however its printing ends.
class PipelineCloser
{
public:
    explicit PipelineCloser(DataPipeline &pipeline)
        : m_pipeline(pipeline)
    {
    }
    ~PipelineCloser() { m_pipeline.close(); }
    // A copy would close the same pipeline a second time.
    PipelineCloser(const PipelineCloser &) = delete;
    PipelineCloser &operator=(const PipelineCloser &) = delete;

private:
    DataPipeline &m_pipeline;
};

} // namespace

// Both snapshots take the same field list, because they swap roles after each row and are compared
// field by field.
BandFlow::BandFlow(Report &report, PageGenerator &pages, double left, bool mainReport)
    : m_report(report)
    , m_pipeline(pipelineOf(report))
    , m_pages(pages)
    , m_left(left)
    , m_main(mainReport)
    , m_current(fieldsOf(report, pages.isMeasuring()))
    , m_previous(fieldsOf(report, pages.isMeasuring()))
{
    collectTotals();
    setPageRow(m_previous);
}

RowSnapshot::Fields BandFlow::fieldsOf(const Report &report, bool measuring)
{
    RowSnapshot::Fields fields;
    for (const Band *band : report.bands())
        band->collectFields(fields, measuring);
    // Break fields are captured even if no band prints them, and in measuring too, since
    // breakLevel() compares them in both passes.
    for (const auto &group : report.groups())
        fields.values.append(group->breakField());
    return fields;
}

void BandFlow::collectTotals()
{
    const auto &groups = m_report.groups();
    for (const Band *band : m_report.bands()) {
        for (const auto &component : band->components()) {
            auto *total = dynamic_cast<RunningTotal *>(component.get());
            if (!total)
                continue;
            // A total without a reset group keeps this largest value, which never lies below the
            // group count, so only the opening resets it.
            std::size_t level = std::numeric_limits<std::size_t>::max();
            if (total->resetGroup()) {
                level = 0;
                while (level < groups.size() && groups[level].get() != total->resetGroup())
                    ++level;
                if (level == groups.size())
                    throw Error("Running total " + total->name().toStdString()
                                + " resets on a group of another report");
            }
            m_totals.push_back({ total, level });
        }
    }
}

void BandFlow::setPageRow(const RowSnapshot &row)
{
    // Child flows leave the page row alone; page header and footer belong to the main report.
    if (m_main)
        m_pages.setPageRow(row);
}

bool BandFlow::step()
{
    switch (m_stage) {
    case Stage::Opening:
        for (const Total &t : m_totals)
            t.total->reset();
        m_pipeline.first();
        // Without rows nothing is captured, yet the title still prints.
        if (!m_pipeline.eof())
            m_current.capture(m_pipeline);
        setPageRow(m_current);
        printBand(m_report.title(), m_current);
        m_stage = Stage::Rows;
        return true;
    case Stage::Rows:
        // The step that finds the end of the data prints nothing and only changes the stage.
        if (m_pipeline.eof())
            m_stage = Stage::Closing;
        else
            printRow();
        return true;
    case Stage::Closing:
        // m_previous holds the last row (or nothing for a report without rows).
        setPageRow(m_previous);
        // Innermost footer first, the reverse of the header order. Without rows no group was
        // opened, so only the summary prints.
        if (m_hasRows)
            for (auto g = m_report.groups().size(); g-- > 0;)
                printBand(m_report.groups()[g]->footer(), m_previous);
        printBand(m_report.summary(), m_previous);
        // The stage stays at Closing, so the caller must stop at the first false; a further call
        // would print the closing again.
        return false;
    }
    return false;
}

std::size_t BandFlow::breakLevel() const
{
    const auto &groups = m_report.groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const QString &field = groups[g]->breakField();
        if (m_current.value(field) != m_previous.value(field))
            return g;
    }
    // Equal to the group count, this makes the footer and header loops in printRow() run zero
    // times.
    return groups.size();
}

// One row. Worked example with groups A (outer) and B (inner), the row changing B only:
// 1. footer of B, showing the ended B's totals and the previous row's fields;
// 2. totals that reset on B start again (those on A or on nothing keep adding);
// 3. header of B (after a new page first if B starts on one), showing this row's fields;
// 4. every total adds this row's value; 5. the detail band prints this row.
void BandFlow::printRow()
{
    const auto &groups = m_report.groups();
    m_current.capture(m_pipeline);
    // The first row opens every group from the outermost, with no footers to print before it.
    const std::size_t level = m_hasRows ? breakLevel() : 0;
    if (m_hasRows && level < groups.size()) {
        // If a footer moves to a new page, the page's header and footer still go with the ended
        // group's row.
        setPageRow(m_previous);
        for (std::size_t g = groups.size(); g-- > level;)
            printBand(groups[g]->footer(), m_previous);
    }
    setPageRow(m_current);
    // With A at level 0 and B at level 1, a change of A gives level 0 and resets totals of both;
    // without a break the level is 2 and none reset.
    for (const Total &t : m_totals)
        if (t.resetLevel >= level && t.resetLevel < groups.size())
            t.total->reset();
    for (std::size_t g = level; g < groups.size(); ++g) {
        if (groups[g]->startsOnNewPage())
            m_pages.breakPage();
        printBand(groups[g]->header(), m_current);
    }
    for (const Total &t : m_totals)
        t.total->add(m_current.value(t.total->field()));
    printBand(m_report.detail(), m_current);
    m_hasRows = true;
    // The printed row becomes the previous one without copying, and the page row is then set to
    // where that row now lives.
    std::swap(m_current, m_previous);
    setPageRow(m_previous);
    // Advancing comes last, so the bands' handlers run while the pipeline still stands on this
    // row.
    m_pipeline.next();
}

void BandFlow::printBand(Band &band, const RowSnapshot &row)
{
    // Runs before the visibility test, so the handler can show or hide the band for this very row.
    if (band.beforePrint)
        band.beforePrint();
    if (band.isVisible()) {
        m_pages.place(band.layout(m_pages.context(row)), m_left);
        // Children follow the band's own part, one after another, and finish before afterPrint
        // runs.
        for (SubReport *sub : band.visibleSubReports())
            printChild(*sub);
    }
    if (band.afterPrint)
        band.afterPrint();
}

void BandFlow::printChild(SubReport &sub)
{
    Report &child = sub.report();
    DataPipeline &pipeline = pipelineOf(child);
    // Runs before the pipeline opens, and also for a child that turns out to have no rows.
    if (child.beforePrint)
        child.beforePrint();
    pipeline.open();
    // Created once open() has returned; from here the early return and an exception close the
    // pipeline as well.
    PipelineCloser closer(pipeline);
    if (pipeline.isEmpty())
        return;
    // Offsets add up through nesting: a sub-report at 20 in a flow starting at 10 prints its bands
    // from 30.
    BandFlow flow(child, m_pages, m_left + sub.geometry().left(), false);
    while (flow.step()) { }
}

} // namespace platform::report
