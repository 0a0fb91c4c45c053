/*
 * Searches a page's display list for its text runs by a linear scan, so the first match is the
 * first one drawn. The pointers handed out point into the page's own list and may dangle once
 * items are added or removed.
 */
#include "platform/report/Page.h"

namespace platform::report {

Page::Page(int number, QSizeF size)
    : m_number(number)
    , m_size(size)
{
}

std::vector<const TextRun *> Page::texts() const
{
    std::vector<const TextRun *> runs;
    for (const PageItem &item : m_items)
        if (const auto *run = std::get_if<TextRun>(&item))
            runs.push_back(run);
    return runs;
}

const TextRun *Page::findText(const QString &text) const
{
    for (const TextRun *run : texts())
        if (run->text == text)
            return run;
    return nullptr;
}

const TextRun *Page::findByName(const QString &name) const
{
    for (const TextRun *run : texts())
        if (run->name == name)
            return run;
    return nullptr;
}

} // namespace platform::report
