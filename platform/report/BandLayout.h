#pragma once

#include "platform/report/PageItem.h"

#include <vector>

namespace platform::report {

// A band laid out for one printing: its items with positions relative to the band's top left,
// and its height.
class BandLayout
{
public:
    void add(PageItem item);
    const std::vector<PageItem> &items() const { return m_items; }
    std::vector<PageItem> takeItems() { return std::move(m_items); }

    // Content that takes room without drawing (an empty text box) still makes the band grow.
    void extendTo(double bottom);
    double contentBottom() const { return m_contentBottom; }

    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }

    // Heights between 0 and the band's height at which the band may be cut across pages:
    // each item's bottom edge that no other item straddles, in ascending order.
    std::vector<double> splitPoints() const;

private:
    std::vector<PageItem> m_items;
    double m_contentBottom = 0;
    double m_height = 0;
};

} // namespace platform::report
