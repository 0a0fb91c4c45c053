#pragma once

#include "platform/report/Page.h"
#include "platform/report/TextMeasure.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>

#include <deque>
#include <utility>

namespace platform::report {

// Paints pages on any device: the viewer's widget at its zoom, a printer, a PDF writer. Page
// millimetres become device pixels by a factor. Texts are shaped at the layout's resolution
// (TextMeasure's) and drawn scaled to the device, so that at every zoom each text takes the
// share of its line that it takes on paper: a screen font's hinting at a small size would widen
// it into its neighbour.
class PagePainter
{
public:
    // `pixelsPerMm`: device pixels per millimetre; `origin`: the page's top left in pixels.
    PagePainter(QPainter &painter, double pixelsPerMm, QPointF origin = QPointF());

    void paint(const Page &page);

private:
    // A text shaped once for the device: a report repeats its captions on every page and
    // its names, codes and dates down the rows, and shaping is most of what drawing a text
    // costs.
    struct ShapedText
    {
        QList<QGlyphRun> glyphs; // at the line's top left
        double width = 0;
        double ascent = 0;
    };
    struct DeviceFont
    {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, ShapedText> shaped;
    };
    // Enough for every caption and the names and dates that repeat down a report; past it the
    // cache starts again, so that the unique values (amounts, numbers) do not grow it without
    // end. A year's PDF runs as fast with this as with five times more, and 20 MB lighter.
    static constexpr qsizetype ShapedTextsKept = 4096;

    QPointF toDevice(QPointF mm) const { return m_origin + mm * m_scale; }
    QRectF toDevice(const QRectF &mm) const
    {
        return QRectF(toDevice(mm.topLeft()), mm.size() * m_scale);
    }
    double penWidth(double points) const;
    void drawGlyphs(const QList<QGlyphRun> &glyphs, QPointF origin);
    DeviceFont &deviceFont(const QFont &font);
    const ShapedText &shaped(DeviceFont &font, const QString &text);

    void paintText(const TextRun &run);
    void paintLine(const LineItem &line);
    void paintRect(const RectItem &rect);
    void paintImage(const ImageItem &image);

    QPainter &m_painter;
    // The layout's own widths decide what overflows its box; texts are shaped on its device.
    TextMeasure m_layoutMeasure;
    double m_scale;
    QPointF m_origin;
    double m_textScale; // device pixels per pixel of the layout's resolution
    std::deque<std::pair<QFont, DeviceFont>> m_fonts;
    DeviceFont *m_lastFont = nullptr;
    const QPen m_textPen { Qt::black };
    QFont m_lastSource;
};

} // namespace platform::report
