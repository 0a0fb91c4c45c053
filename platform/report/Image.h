#pragma once

#include "platform/report/Component.h"

#include <QImage>

namespace platform::report {

// A picture in its geometry: stretched to the box (keeping its aspect ratio or not), or at its
// own size; centred in the box or at its top left. Without a picture it prints nothing.
class Image : public Component
{
public:
    explicit Image(QString name);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; }
    bool center() const { return m_center; }
    void setCenter(bool on) { m_center = on; }
    bool maintainAspectRatio() const { return m_keepAspect; }
    void setMaintainAspectRatio(bool on) { m_keepAspect = on; }

    void layout(const LayoutContext &context, BandLayout &out) const override;

private:
    QRectF target() const;

    QImage m_picture;
    bool m_stretch = false;
    bool m_center = false;
    bool m_keepAspect = true;
};

} // namespace platform::report
