/*
 * Collects a band's page items, tracks the lowest edge they reach and finds the heights at which
 * the band can be divided between pages.
 */
#include "platform/report/BandLayout.h"

#include <algorithm>

namespace platform::report {

namespace {

constexpr double Epsilon = 1e-6;

} // namespace

void BandLayout::add(PageItem item)
{
    // Bounds are read first, because the next line moves the item away.
    extendTo(itemBounds(item).bottom());
    m_items.push_back(std::move(item));
}

void BandLayout::extendTo(double bottom)
{
    m_contentBottom = std::max(m_contentBottom, bottom);
}

std::vector<double> BandLayout::splitPoints() const
{
    std::vector<QRectF> bounds;
    bounds.reserve(m_items.size());
    for (const PageItem &item : m_items)
        bounds.push_back(itemBounds(item));
    std::vector<double> points;
    for (const QRectF &candidate : bounds) {
        const double y = candidate.bottom();
        if (y <= Epsilon || y >= m_height - Epsilon)
            continue;
        // Items spanning 0 to 5 and 3 to 8 leave only 8 as a split in a band of height 20, since 5
        // would cut the second.
        const bool cutsItem = std::any_of(bounds.begin(), bounds.end(), [y](const QRectF &r) {
            return r.top() < y - Epsilon && r.bottom() > y + Epsilon;
        });
        if (!cutsItem)
            points.push_back(y);
    }
    // Sorting first brings nearly equal points together, which the removal below relies on.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end(),
                             [](double a, double b) { return b - a < Epsilon; }),
                 points.end());
    return points;
}

} // namespace platform::report
