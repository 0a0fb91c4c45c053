/*
 * Maps the paper to a Qt page size, tolerating small deviations from the standard sizes.
 */
#include "platform/report/PageSetup.h"

namespace platform::report {

QPageSize PageSetup::pageSize() const
{
    return QPageSize(paperSize, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

} // namespace platform::report
