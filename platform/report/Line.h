#pragma once

#include "platform/report/Component.h"

namespace platform::report {

// A black rule: horizontal along the top of its geometry (its width long), or vertical along
// the left (its height long). The weight is in points.
class Line : public Component
{
public:
    enum class Orientation { Horizontal, Vertical };

    explicit Line(QString name, Orientation orientation = Orientation::Horizontal);

    double weight() const { return m_weight; }
    void setWeight(double points) { m_weight = points; }

    void layout(const LayoutContext &context, BandLayout &out) const override;

private:
    Orientation m_orientation;
    double m_weight = 0.75;
};

} // namespace platform::report
