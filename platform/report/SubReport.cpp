#include "platform/report/SubReport.h"

#include "platform/report/Report.h"

namespace platform::report {

SubReport::SubReport(QString name)
    : Component(std::move(name))
    , m_report(std::make_unique<Report>())
{
}

SubReport::~SubReport() = default;

void SubReport::layout(const LayoutContext &, BandLayout &) const { }

} // namespace platform::report
