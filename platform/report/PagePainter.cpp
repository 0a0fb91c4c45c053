#include "platform/report/PagePainter.h"

#include <QPaintDevice>
#include <QTextLayout>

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

PagePainter::DeviceFont &PagePainter::deviceFont(const QFont &font)
{
    if (m_lastFont && font.isCopyOf(m_lastSource))
        return *m_lastFont;
    for (auto &[source, device] : m_fonts) {
        if (source.isCopyOf(font) || source == font) {
            m_lastSource = source;
            m_lastFont = &device;
            return device;
        }
    }
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * m_pointScale);
    m_fonts.emplace_back(font, DeviceFont { scaled, QFontMetricsF(scaled, m_painter.device()), {} });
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

const PagePainter::ShapedText &PagePainter::shaped(DeviceFont &font, const QString &text)
{
    const auto found = font.shaped.constFind(text);
    if (found != font.shaped.cend())
        return *found;
    if (font.shaped.size() >= ShapedTextsKept)
        font.shaped.clear();
    QTextLayout layout(text, font.font, m_painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return *font.shaped.insert(text, {layout.glyphRuns(), line.horizontalAdvance(), line.ascent()});
}

void PagePainter::paintText(const TextRun &run)
{
    DeviceFont &font = deviceFont(run.font);
    const QRectF box = toDevice(run.box);
    const ShapedText &text = shaped(font, run.text);
    double x = box.left();
    if (run.alignment & (Qt::AlignRight | Qt::AlignHCenter))
        x = run.alignment & Qt::AlignRight ? box.right() - text.width
                                           : box.left() + (box.width() - text.width) / 2;
    if (m_painter.pen() != m_textPen)
        m_painter.setPen(m_textPen);
    // The glyphs' baseline at the font's ascent below the box's top, as a text drawn there.
    const QPointF origin(x, box.top() + font.metrics.ascent() - text.ascent);
    const auto draw = [&] {
        for (const QGlyphRun &glyphs : text.glyphs)
            m_painter.drawGlyphRun(origin, glyphs);
    };
    // A text that the layout found wider than its box is cut at the box's sides, so that it
    // never runs over the next column; the whole text stays in the page (a PDF's text is still
    // extractable). The layout's measure decides, not the device's: hinted screen fonts are a
    // little wider and would otherwise lose the last pixels of texts that fit.
    if (run.box.width() > 0 && m_layoutMeasure.width(run.text, run.font) > run.box.width()) {
        m_painter.save();
        m_painter.setClipRect(QRectF(box.left(), box.top() - font.metrics.height(), box.width(),
                                     box.height() + 2 * font.metrics.height()));
        draw();
        m_painter.restore();
        return;
    }
    draw();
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
