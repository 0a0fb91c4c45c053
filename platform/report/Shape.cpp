#include "platform/report/Shape.h"

#include "platform/report/BandLayout.h"

namespace platform::report {

Shape::Shape(QString name)
    : Component(std::move(name))
{
}

void Shape::layout(const LayoutContext &, BandLayout &out) const
{
    out.add(RectItem { geometry(), m_fill, m_pen, m_penWeight });
}

} // namespace platform::report
