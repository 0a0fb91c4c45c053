#include "platform/report/PagePainter.h"

#include <QPaintDevice>

namespace platform::report {

namespace {

constexpr double MmPerInch = 25.4;
constexpr double PointsPerInch = 72.0;

} // namespace

PagePainter::PagePainter(QPainter &painter, double pixelsPerMm, QPointF origin)
    : m_painter(painter)
    , m_scale(pixelsPerMm)
    , m_origin(origin)
    // A point size that gives the page's size at this scale on this device's resolution.
    , m_pointScale(pixelsPerMm * MmPerInch / painter.device()->logicalDpiY())
{
}

double PagePainter::penWidth(double points) const
{
    return points * MmPerInch / PointsPerInch * m_scale;
}

const PagePainter::DeviceFont &PagePainter::deviceFont(const QFont &font)
{
    if (m_lastFont && font.isCopyOf(m_lastSource))
        return *m_lastFont;
    for (const auto &[source, device] : m_fonts) {
        if (source.isCopyOf(font) || source == font) {
            m_lastSource = source;
            m_lastFont = &device;
            return device;
        }
    }
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * m_pointScale);
    m_fonts.emplace_back(font, DeviceFont { scaled, QFontMetricsF(scaled, m_painter.device()) });
    m_lastSource = font;
    m_lastFont = &m_fonts.back().second;
    return *m_lastFont;
}

void PagePainter::paint(const Page &page)
{
    for (const PageItem &item : page.items()) {
        if (const auto *run = std::get_if<TextRun>(&item))
            paintText(*run);
        else if (const auto *line = std::get_if<LineItem>(&item))
            paintLine(*line);
        else if (const auto *rect = std::get_if<RectItem>(&item))
            paintRect(*rect);
        else if (const auto *image = std::get_if<ImageItem>(&item))
            paintImage(*image);
    }
}

void PagePainter::paintText(const TextRun &run)
{
    const DeviceFont &font = deviceFont(run.font);
    const QRectF box = toDevice(run.box);
    const double width = font.metrics.horizontalAdvance(run.text);
    double x = box.left();
    if (run.alignment & (Qt::AlignRight | Qt::AlignHCenter))
        x = run.alignment & Qt::AlignRight ? box.right() - width
                                           : box.left() + (box.width() - width) / 2;
    if (m_painter.font() != font.font)
        m_painter.setFont(font.font);
    if (m_painter.pen() != m_textPen)
        m_painter.setPen(m_textPen);
    const QPointF origin(x, box.top() + font.metrics.ascent());
    // A text that the layout found wider than its box is cut at the box's sides, so that it
    // never runs over the next column; the whole text stays in the page (a PDF's text is still
    // extractable). The layout's measure decides, not the device's: hinted screen fonts are a
    // little wider and would otherwise lose the last pixels of texts that fit.
    if (run.box.width() > 0 && m_layoutMeasure.width(run.text, run.font) > run.box.width()) {
        m_painter.save();
        m_painter.setClipRect(QRectF(box.left(), box.top() - font.metrics.height(), box.width(),
                                     box.height() + 2 * font.metrics.height()));
        m_painter.drawText(origin, run.text);
        m_painter.restore();
        return;
    }
    m_painter.drawText(origin, run.text);
}

void PagePainter::paintLine(const LineItem &line)
{
    m_painter.setPen(QPen(Qt::black, penWidth(line.weight), Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(QLineF(toDevice(line.line.p1()), toDevice(line.line.p2())));
}

void PagePainter::paintRect(const RectItem &rect)
{
    m_painter.setBrush(rect.fill.isValid() ? QBrush(rect.fill) : QBrush(Qt::NoBrush));
    m_painter.setPen(rect.penWeight > 0 ? QPen(rect.pen, penWidth(rect.penWeight))
                                        : QPen(Qt::NoPen));
    m_painter.drawRect(toDevice(rect.box));
    m_painter.setBrush(Qt::NoBrush);
}

void PagePainter::paintImage(const ImageItem &image)
{
    m_painter.save();
    m_painter.setClipRect(toDevice(image.box), Qt::IntersectClip);
    m_painter.drawImage(toDevice(image.target), image.image);
    m_painter.restore();
}

} // namespace platform::report
