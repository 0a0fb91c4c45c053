#pragma once

#include "platform/report/Component.h"

#include <QColor>

namespace platform::report {

// A rectangle filling its geometry: a fill colour (none when invalid) and a border (none at
// weight 0).
class Shape : public Component
{
public:
    explicit Shape(QString name);

    QColor fillColor() const { return m_fill; }
    void setFillColor(QColor color) { m_fill = color; }
    QColor penColor() const { return m_pen; }
    void setPenColor(QColor color) { m_pen = color; }
    double penWeight() const { return m_penWeight; }
    void setPenWeight(double points) { m_penWeight = points; }

    void layout(const LayoutContext &context, BandLayout &out) const override;

private:
    QColor m_fill = Qt::white;
    QColor m_pen = Qt::black;
    double m_penWeight = 0.75;
};

} // namespace platform::report
