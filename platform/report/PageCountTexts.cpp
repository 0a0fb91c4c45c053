/*
 * Replaces each text run that was laid out before the page count was known with the run its
 * component gives when laid out again with the count. A run that the new layout no longer has is
 * blanked during the walk and erased after it, because erasing inside the loop would invalidate
 * its iterators.
 */
#include "platform/report/PageCountTexts.h"

#include "platform/report/BandLayout.h"
#include "platform/report/LayoutContext.h"
#include "platform/report/Page.h"
#include "platform/report/RowSnapshot.h"
#include "platform/report/TextComponent.h"

#include <algorithm>

namespace platform::report {

namespace {

// The run's new form, placed as the first was; nothing when the new layout has fewer runs.
std::optional<PageItem> laidOutAgain(const CountedLater &later, const LayoutContext &context)
{
    BandLayout layout;
    later.component->layout(context, layout);
    std::vector<PageItem> items = layout.takeItems();
    if (later.run >= int(items.size()))
        return std::nullopt;
    PageItem item = std::move(items[std::size_t(later.run)]);
    // The new layout is relative to its band, so the run still has to move to where the band went
    // on the page.
    translateItem(item, later.bandOrigin);
    return item;
}

} // namespace

void fillPageCount(Page &page, int pageCount, const TextMeasure &measure,
                   const QDateTime &printDateTime)
{
    // The texts that wait for the count read the run, not a row.
    const RowSnapshot noRow({});
    bool dropped = false;
    for (PageItem &item : page.items()) {
        auto *run = std::get_if<TextRun>(&item);
        if (!run || !run->countedLater)
            continue;
        const CountedLater later = *run->countedLater;
        // The page number is the one recorded at the first layout. The last field is the measuring
        // flag, as in PageGenerator::context, and is false because the count is now final.
        const LayoutContext context { measure,  noRow,         later.pageNumber,
                                      pageCount, printDateTime, false };
        if (std::optional<PageItem> again = laidOutAgain(later, context)) {
            item = std::move(*again);
        } else {
            run->text.clear();
            dropped = true;
        }
    }
    if (dropped)
        std::erase_if(page.items(), [](const PageItem &item) {
            const auto *run = std::get_if<TextRun>(&item);
            return run && run->text.isEmpty();
        });
}

} // namespace platform::report
