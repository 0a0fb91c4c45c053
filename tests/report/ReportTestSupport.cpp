/*
 * Gives the report tests their font and the means to run a report and search its pages. printAll()
 * takes a report through both passes and collects the pages; textsNamed() and pageOf() then look
 * through that list by component name or by text.
 */
#include "report/ReportTestSupport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"

using namespace platform::report;

namespace reporttest {

QFont arial(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

std::vector<Page> printAll(Report &report)
{
    std::vector<Page> pages;
    // An error in the first pass leaves from here, before any page is collected.
    const std::unique_ptr<ReportRun> run = report.start();
    while (std::optional<Page> page = run->nextPage())
        pages.push_back(std::move(*page));
    return pages;
}

QStringList textsNamed(const std::vector<Page> &pages, const QString &name)
{
    QStringList texts;
    for (const Page &page : pages)
        for (const TextRun *run : page.texts())
            if (run->name == name)
                texts.append(run->text);
    return texts;
}

int pageOf(const std::vector<Page> &pages, const QString &text)
{
    for (const Page &page : pages)
        if (page.findText(text))
            return page.number();
    return 0;
}

} // namespace reporttest
