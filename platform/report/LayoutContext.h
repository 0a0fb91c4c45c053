#pragma once

#include <QDateTime>

namespace platform::report {

class RowSnapshot;
class TextMeasure;

// What a component may read while it is laid out: the row its band prints, the page and the
// run. While measuring (the first pass) only heights matter; the page count is 0 until the
// pages are counted.
struct LayoutContext
{
    const TextMeasure &measure;
    const RowSnapshot &row;
    int pageNumber = 0;
    int pageCount = 0;
    QDateTime printDateTime;
    bool measuring = false;
};

} // namespace platform::report
