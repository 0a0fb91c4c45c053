#include "platform/report/Line.h"

#include "platform/report/BandLayout.h"

namespace platform::report {

Line::Line(QString name, Orientation orientation)
    : Component(std::move(name))
    , m_orientation(orientation)
{
}

void Line::layout(const LayoutContext &, BandLayout &out) const
{
    const QRectF g = geometry();
    const QPointF end = m_orientation == Orientation::Horizontal ? g.topRight() : g.bottomLeft();
    out.add(LineItem { QLineF(g.topLeft(), end), m_weight });
}

} // namespace platform::report
