#include "platform/report/PageBreaker.h"

#include <algorithm>

namespace platform::report {

namespace {

constexpr double Epsilon = 1e-6;

} // namespace

PageBreaker::PageBreaker(double bodyHeight)
    : m_bodyHeight(bodyHeight)
{
}

void PageBreaker::startPage()
{
    m_cursor = 0;
    m_hasBody = false;
}

bool PageBreaker::breakPage()
{
    if (!m_hasBody)
        return false;
    startPage();
    return true;
}

// Worked example: body 100, cursor at 70, a band of 150 with splits at 40, 80 and 120.
// 1. The whole band does not fit the 30 left and the page holds something: new page.
// 2. On the fresh page 150 > 100: the last split within reach is 80, so [0, 80) prints at 0.
// 3. New page; the rest [80, 150) is 70 high and fits: it prints at 0, the cursor ends at 70.
std::vector<PageBreaker::Slice> PageBreaker::place(double height,
                                                   const std::vector<double> &splitPoints)
{
    std::vector<Slice> slices;
    bool newPage = false;
    double from = 0;
    for (;;) {
        const double available = m_bodyHeight - m_cursor;
        const double rest = height - from;
        if (rest <= available + Epsilon) {
            slices.push_back({ newPage, from, height, m_cursor });
            m_cursor += rest;
            m_hasBody = m_hasBody || rest > Epsilon;
            return slices;
        }
        if (m_hasBody) {
            newPage = true;
            startPage();
            continue;
        }
        double cut = height;
        const auto beyond
            = std::upper_bound(splitPoints.begin(), splitPoints.end(), from + available + Epsilon);
        if (beyond != splitPoints.begin() && *std::prev(beyond) > from + Epsilon)
            cut = *std::prev(beyond);
        else if (const auto next
                 = std::upper_bound(splitPoints.begin(), splitPoints.end(), from + Epsilon);
                 next != splitPoints.end())
            cut = *next;
        slices.push_back({ newPage, from, cut, m_cursor });
        m_cursor += cut - from;
        m_hasBody = true;
        if (cut >= height - Epsilon)
            return slices;
        from = cut;
        newPage = true;
        startPage();
    }
}

} // namespace platform::report
