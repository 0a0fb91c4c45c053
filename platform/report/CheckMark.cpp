#include "platform/report/CheckMark.h"

#include "platform/report/BandLayout.h"

namespace platform::report {

namespace {

// The frame when the geometry gives no size (an eighth of an inch), and the cross's inset.
constexpr double DefaultSide = 3.175;
constexpr double Inset = 0.6;
constexpr double Weight = 0.5;

} // namespace

CheckMark::CheckMark(QString name)
    : Component(std::move(name))
{
}

void CheckMark::layout(const LayoutContext &, BandLayout &out) const
{
    QRectF box = geometry();
    if (box.width() <= 0)
        box.setWidth(DefaultSide);
    if (box.height() <= 0)
        box.setHeight(DefaultSide);
    out.add(RectItem { box, QColor(), Qt::black, Weight });
    if (!m_checked)
        return;
    const QRectF cross = box.adjusted(Inset, Inset, -Inset, -Inset);
    out.add(LineItem { QLineF(cross.topLeft(), cross.bottomRight()), Weight });
    out.add(LineItem { QLineF(cross.bottomLeft(), cross.topRight()), Weight });
}

} // namespace platform::report
