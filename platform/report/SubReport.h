#pragma once

#include "platform/report/Component.h"

#include <memory>

namespace platform::report {

class Report;

// A child report inside a band, over a pipeline of its own. When its band prints, the band's
// own items take the room above the sub-report's top, and the child's title, detail and
// summary bands follow from there, at the sub-report's left, page breaks included. A child
// whose pipeline has no rows prints nothing.
class SubReport : public Component
{
public:
    explicit SubReport(QString name);
    ~SubReport() override;

    Report &report() { return *m_report; }
    const Report &report() const { return *m_report; }

    // The child prints through the band's flow, not as items of the band.
    void layout(const LayoutContext &context, BandLayout &out) const override;

private:
    std::unique_ptr<Report> m_report;
};

} // namespace platform::report
