/*
 * Compares the page and paper sizes, both in the same unit, and returns the tightest limit.
 */
#include "platform/report/PaperFit.h"

#include <algorithm>

namespace platform::report {

double paperFitScale(const QSizeF &page, const QSizeF &paper)
{
    if (page.isEmpty() || paper.isEmpty())
        return 1.0;
    // A 210 x 297 page on 148 x 210 paper gives min(1, 0.705, 0.707), so 0.705.
    return std::min({ 1.0, paper.width() / page.width(), paper.height() / page.height() });
}

} // namespace platform::report
