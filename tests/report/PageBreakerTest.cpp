/*
 * Places bands of given heights one after another on a page body 100 units high, and checks where
 * each is cut and when a new page starts. A table row first places some plain bands, then may
 * force a break, and last places the band under test and compares the slices returned. The breaker
 * remembers how full the page is between calls, so the order of those steps decides the result and
 * every row starts with a fresh one.
 */
#include "platform/report/PageBreaker.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

using platform::report::PageBreaker;
using Slice = PageBreaker::Slice;

namespace platform::report {
// Has to stand in the namespace of PageBreaker, where gtest looks it up. The from end belongs to
// the slice, the to end to the next one.
void PrintTo(const PageBreaker::Slice &s, std::ostream *out)
{
    *out << "{newPage " << s.newPage << ", [" << s.from << ", " << s.to << ") at " << s.top << "}";
}
} // namespace platform::report

namespace {

// The limit itself is left out, since the end of a band is no split point: 250 gives 10, 20 and so
// on up to 240.
std::vector<double> everyTen(double upTo)
{
    std::vector<double> splits;
    for (double y = 10; y < upTo; y += 10)
        splits.push_back(y);
    return splits;
}

struct BreakCase
{
    const char *why;
    std::vector<double> placedBefore; // bands without split points, placed first
    bool forceBreak; // a group starting on a new page, before the band
    // What breakPage must return; looked at only when forceBreak is set.
    bool expectedBreak;
    double height;
    std::vector<double> splits;
    std::vector<Slice> expected;
};

class PageBreakerCases : public testing::TestWithParam<BreakCase>
{
};

TEST_P(PageBreakerCases, PlacesTheBandAsTheRowSays)
{
    const BreakCase &c = GetParam();
    PageBreaker breaker(100);
    for (double height : c.placedBefore)
        breaker.place(height, {});
    // The forced break has already begun the page, so the slice that follows reports newPage false
    // at top 0, even in the row where breakPage returned true.
    if (c.forceBreak) {
        EXPECT_EQ(breaker.breakPage(), c.expectedBreak) << c.why;
    }
    // For height 150 with splits at 40, 80 and 120 on an empty page, 80 is the last split within
    // 100. The slices are [0, 80) and, on a new page, [80, 150). With 70 already placed only 30
    // remain, so the same band starts on a new page first.
    EXPECT_EQ(breaker.place(c.height, c.splits), c.expected) << c.why;
}

// Body height 100 in every row. Columns: why; heights placed before; forced break and whether
// it starts a page; the band's height and split points; the slices expected.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, PageBreakerCases,
    testing::Values(
        BreakCase{"a band that fits goes below what is on the page",
                  {30}, false, false, 20, {}, {{false, 0, 20, 30}}},
        BreakCase{"a band that exactly fills the rest of the page stays",
                  {60}, false, false, 40, {}, {{false, 0, 40, 60}}},
        BreakCase{"a band that does not fit moves whole to a new page",
                  {90}, false, false, 20, {5, 10}, {{true, 0, 20, 0}}},
        BreakCase{"a band taller than a body is cut at its last split within reach",
                  {}, false, false, 150, {40, 80, 120}, {{false, 0, 80, 0}, {true, 80, 150, 0}}},
        BreakCase{"a tall band below other bands first moves to a fresh page",
                  {70}, false, false, 150, {40, 80, 120}, {{true, 0, 80, 0}, {true, 80, 150, 0}}},
        BreakCase{"no split within reach: the first split after it, running over the bottom",
                  {}, false, false, 150, {120}, {{false, 0, 120, 0}, {true, 120, 150, 0}}},
        BreakCase{"a tall band without splits prints whole and runs over",
                  {}, false, false, 150, {}, {{false, 0, 150, 0}}},
        BreakCase{"a band after one that ran over starts a new page",
                  {150}, false, false, 5, {}, {{true, 0, 5, 0}}},
        BreakCase{"a band of three bodies of lines takes three pages",
                  {}, false, false, 250, everyTen(250),
                  {{false, 0, 100, 0}, {true, 100, 200, 0}, {true, 200, 250, 0}}},
        BreakCase{"a forced break on a page still empty adds no page",
                  {}, true, false, 10, {}, {{false, 0, 10, 0}}},
        BreakCase{"a forced break after content starts a new page",
                  {10}, true, true, 10, {}, {{false, 0, 10, 0}}},
        BreakCase{"a band of no height at the very bottom stays on the page",
                  {100}, false, false, 0, {}, {{false, 0, 0, 100}}}),
    RowName<&BreakCase::why>());
// clang-format on

TEST(PageBreaker, ZeroHeightBandsLeaveThePageEmptyForAForcedBreak)
{
    PageBreaker breaker(100);
    breaker.place(0, {});
    // Placing a band is not enough to fill a page; it must have height. Otherwise the forced break
    // would leave a blank page behind.
    EXPECT_FALSE(breaker.pageHasBody());
    EXPECT_FALSE(breaker.breakPage());
}

} // namespace
