#pragma once

#include "platform/report/Page.h"
#include "platform/report/TextMeasure.h"

#include <QFontMetricsF>
#include <QPainter>

#include <deque>
#include <utility>

namespace platform::report {

// Paints pages on any device: the viewer's widget at its zoom, a printer, a PDF writer. Page
// millimetres become device pixels by a factor; fonts are scaled by point size, not by
// transforming the painter, so that the device renders them at its own resolution.
class PagePainter
{
public:
    // `pixelsPerMm`: device pixels per millimetre; `origin`: the page's top left in pixels.
    PagePainter(QPainter &painter, double pixelsPerMm, QPointF origin = QPointF());

    void paint(const Page &page);

private:
    struct DeviceFont
    {
        QFont font;
        QFontMetricsF metrics;
    };

    QPointF toDevice(QPointF mm) const { return m_origin + mm * m_scale; }
    QRectF toDevice(const QRectF &mm) const
    {
        return QRectF(toDevice(mm.topLeft()), mm.size() * m_scale);
    }
    double penWidth(double points) const;
    const DeviceFont &deviceFont(const QFont &font);

    void paintText(const TextRun &run);
    void paintLine(const LineItem &line);
    void paintRect(const RectItem &rect);
    void paintImage(const ImageItem &image);

    QPainter &m_painter;
    TextMeasure m_layoutMeasure; // the layout's own widths decide what overflows its box
    double m_scale;
    QPointF m_origin;
    double m_pointScale;
    std::deque<std::pair<QFont, DeviceFont>> m_fonts;
    const DeviceFont *m_lastFont = nullptr;
    const QPen m_textPen { Qt::black };
    QFont m_lastSource;
};

} // namespace platform::report
