#include "platform/report/Image.h"

#include "platform/report/BandLayout.h"

namespace platform::report {

namespace {

constexpr double MmPerInch = 25.4;
// Pictures that carry no resolution are taken at the screen's customary 96 dpi.
constexpr double DefaultDpi = 96.0;

double dpi(int dotsPerMeter)
{
    return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : DefaultDpi;
}

} // namespace

Image::Image(QString name)
    : Component(std::move(name))
{
}

QRectF Image::target() const
{
    const QRectF box = geometry();
    QSizeF size(m_picture.width() * MmPerInch / dpi(m_picture.dotsPerMeterX()),
                m_picture.height() * MmPerInch / dpi(m_picture.dotsPerMeterY()));
    if (m_stretch)
        size = m_keepAspect ? size.scaled(box.size(), Qt::KeepAspectRatio) : box.size();
    QRectF target(box.topLeft(), size);
    if (m_center)
        target.moveCenter(box.center());
    return target;
}

void Image::layout(const LayoutContext &, BandLayout &out) const
{
    if (m_picture.isNull()) {
        out.extendTo(geometry().bottom());
        return;
    }
    out.add(ImageItem { geometry(), target(), m_picture });
}

} // namespace platform::report
