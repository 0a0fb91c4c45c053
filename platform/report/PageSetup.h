#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

namespace platform::report {

// The paper and its margins, in millimetres.
struct PageSetup
{
    QSizeF paperSize { 210.0, 297.0 };
    QMarginsF margins { 6.35, 6.35, 6.35, 6.35 }; // left, top, right, bottom

    // The paper as a printer or PDF writer takes it: a standard size when the paper is one
    // within a point or two (210.079 x 296.863 is A4).
    QPageSize pageSize() const;
};

} // namespace platform::report
