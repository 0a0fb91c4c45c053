#pragma once

#include <QSizeF>

namespace platform::report {

// The factor that prints a page on a paper: 1 when the paper holds it, smaller when the paper is
// smaller in either direction, so that the page prints whole, scaled down, never cut.
double paperFitScale(const QSizeF &page, const QSizeF &paper);

} // namespace platform::report
