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
    , m_textScale(pixelsPerMm * MmPerInch / TextMeasure::Dpi)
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
    QFont unhinted = font;
    // As the layout measures it: no hinting, no kerning.
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    unhinted.setKerning(false);
    m_fonts.emplace_back(
        font, DeviceFont { unhinted, QFontMetricsF(unhinted, m_layoutMeasure.device()), {} });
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
    QTextLayout layout(text, font.font, m_layoutMeasure.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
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
    const double width = text.width * m_textScale;
    double x = box.left();
    if (run.alignment & (Qt::AlignRight | Qt::AlignHCenter))
        x = run.alignment & Qt::AlignRight ? box.right() - width
                                           : box.left() + (box.width() - width) / 2;
    if (m_painter.pen() != m_textPen)
        m_painter.setPen(m_textPen);
    // The glyphs' baseline at the font's ascent below the box's top, as a text drawn there.
    const QPointF origin(x, box.top() + (font.metrics.ascent() - text.ascent) * m_textScale);
    const double lineHeight = font.metrics.height() * m_textScale;
    const auto draw = [&] { drawGlyphs(text.glyphs, origin); };
    // A text that the layout found wider than its box is cut at the box's sides, so that it
    // never runs over the next column; the whole text stays in the page (a PDF's text is still
    // extractable). The layout's measure decides, not the device's: hinted screen fonts are a
    // little wider and would otherwise lose the last pixels of texts that fit.
    if (run.box.width() > 0 && m_layoutMeasure.width(run.text, run.font) > run.box.width()) {
        m_painter.save();
        m_painter.setClipRect(
            QRectF(box.left(), box.top() - lineHeight, box.width(), box.height() + 2 * lineHeight));
        draw();
        m_painter.restore();
        return;
    }
    draw();
}

void PagePainter::drawGlyphs(const QList<QGlyphRun> &glyphs, QPointF origin)
{
    // A printer at the layout's resolution draws them as shaped.
    if (qFuzzyCompare(m_textScale, 1.0)) {
        for (const QGlyphRun &run : glyphs)
            m_painter.drawGlyphRun(origin, run);
        return;
    }
    const QTransform device = m_painter.worldTransform();
    m_painter.setWorldTransform(QTransform::fromScale(m_textScale, m_textScale)
                                * QTransform::fromTranslate(origin.x(), origin.y()) * device);
    for (const QGlyphRun &run : glyphs)
        m_painter.drawGlyphRun(QPointF(), run);
    m_painter.setWorldTransform(device);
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
