#pragma once

#include <vector>

namespace platform::report {

// Decides where bands go in the page body, a column of fixed height filled from the top.
// Pure arithmetic: the page generator follows its answers.
//
// A band that fits below what is already on the page goes there. One that does not fit moves
// to a new page. Only a band taller than a whole body is cut, and then between its lines (at
// its split points): the last split that still fits the page, or when none does the first one
// after it, so that no line of text is ever cut in two. A band without any split point that is
// taller than a body prints whole and runs over the bottom.
class PageBreaker
{
public:
    // The part [from, to) of a band (heights within the band) printed at `top` in the page body;
    // `newPage` when a new page starts before it.
    struct Slice
    {
        bool newPage = false;
        double from = 0;
        double to = 0;
        double top = 0;
        bool operator==(const Slice &) const = default;
    };

    explicit PageBreaker(double bodyHeight);

    double bodyHeight() const { return m_bodyHeight; }
    double cursor() const { return m_cursor; }
    bool pageHasBody() const { return m_hasBody; }

    std::vector<Slice> place(double height, const std::vector<double> &splitPoints);
    // A forced break (a group that starts on a new page): true when a new page starts, that is
    // when the current page already holds something.
    bool breakPage();

private:
    void startPage();

    double m_bodyHeight;
    double m_cursor = 0;
    bool m_hasBody = false;
};

} // namespace platform::report
