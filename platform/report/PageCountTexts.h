#pragma once

#include <QDateTime>

namespace platform::report {

class Page;
class TextMeasure;

// Lays out again, with the count now known, the texts of a page that named the page count
// while the pages were being counted (CountedLater); the rest of the page stays as it was.
void fillPageCount(Page &page, int pageCount, const TextMeasure &measure,
                   const QDateTime &printDateTime);

} // namespace platform::report
