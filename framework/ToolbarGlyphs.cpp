/*
 * Draws the toolbar icons in code. For each size, picture scales the painter so that the drawing
 * functions share one 24-unit coordinate system, draw chooses the function for the glyph, and
 * toolbarGlyph stores the result with a grey copy made by disabledGlyph. The drawing functions
 * leave their pen and brush set on the painter, so each sets its own before it draws. Later shapes
 * cover earlier ones, which makes the order of calls part of the picture.
 */
#include "framework/ToolbarGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace framework {

namespace {

// The drawings are made on a 24 x 24 grid and painted at each size the buttons use.
constexpr int grid = 24;
constexpr int sizes[] = { 12, 16, 24 };

const QColor ink(40, 40, 40);
const QColor paper(Qt::white);
const QColor navy(0, 0, 128);

void drawPage(QPainter &p)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paper);
    p.drawRect(QRectF(4.5, 2.5, 13, 18));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (double y = 7; y < 18; y += 3)
        p.drawLine(QPointF(7, y), QPointF(15, y));
}

void drawMagnifier(QPainter &p, QPointF centre, double radius)
{
    p.setPen(QPen(navy, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(190, 220, 255));
    p.drawEllipse(centre, radius, radius);
    // 0.7 is close to the cosine of 45 degrees, so the handle starts near the rim at the lower
    // right: with centre 10, 10 and radius 6 it runs from 14.2, 14.2 to 19.2, 19.2.
    const QPointF handle = centre + QPointF(radius * 0.7, radius * 0.7);
    p.setPen(QPen(QColor(150, 90, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handle, handle + QPointF(5, 5));
}

void drawPrinter(QPainter &p)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(7, 2, 10, 8));
    p.setBrush(QColor(90, 110, 160));
    // Painted after the sheet to cover its lower edge: the sheet ends at y 10 and the body starts
    // at 9.
    p.drawRect(QRectF(2, 9, 20, 9));
    p.setBrush(paper);
    p.drawRect(QRectF(6, 15, 12, 7));
    p.setPen(QPen(Qt::darkGreen, 1.5));
    p.drawPoint(QPointF(19, 11.5));
}

void drawExport(QPainter &p)
{
    drawPage(p);
    p.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(11, 14), QPointF(21, 14));
    p.drawPolyline(QPolygonF({ QPointF(17, 10), QPointF(21, 14), QPointF(17, 18) }));
}

void drawEnvelope(QPainter &p)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(255, 225, 140));
    p.drawRect(QRectF(2.5, 5.5, 19, 13));
    p.drawPolyline(QPolygonF({ QPointF(2.5, 5.5), QPointF(12, 13), QPointF(21.5, 5.5) }));
}

void drawExit(QPainter &p)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(5.5, 2.5, 11, 19));
    p.setBrush(QColor(220, 180, 60));
    p.drawEllipse(QPointF(14, 12.5), 1.2, 1.2);
    p.setPen(QPen(QColor(190, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(13, 12), QPointF(22, 12));
    p.drawPolyline(QPolygonF({ QPointF(19, 9), QPointF(22, 12), QPointF(19, 15) }));
}

void drawDetails(QPainter &p)
{
    drawPage(p);
    drawMagnifier(p, QPointF(15, 14), 4);
}

void drawChart(QPainter &p)
{
    p.setPen(QPen(ink, 1.2));
    p.drawLine(QPointF(3, 21), QPointF(22, 21));
    p.drawLine(QPointF(3, 3), QPointF(3, 21));
    const QColor bars[] = { QColor(200, 40, 40), QColor(40, 140, 40), QColor(40, 80, 200) };
    const double heights[] = { 8, 14, 11 };
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        // The y axis points down, so a bar's top is the baseline 21 minus its height: the second
        // bar, 14 high, starts at x 11.5 and spans y 7 to 21.
        p.drawRect(QRectF(6 + i * 5.5, 21 - heights[i], 4, heights[i]));
    }
}

void draw(ToolbarGlyph glyph, QPainter &p)
{
    // Without a default case, compilers can warn about an enumerator that has no drawing; such a
    // value would leave the image transparent.
    switch (glyph) {
    case ToolbarGlyph::Preview:
        drawPage(p);
        drawMagnifier(p, QPointF(14, 13), 5);
        return;
    case ToolbarGlyph::Print:
        drawPrinter(p);
        return;
    case ToolbarGlyph::Export:
        drawExport(p);
        return;
    case ToolbarGlyph::Send:
        drawEnvelope(p);
        return;
    case ToolbarGlyph::Exit:
        drawExit(p);
        return;
    case ToolbarGlyph::Find:
        drawMagnifier(p, QPointF(10, 10), 6);
        return;
    case ToolbarGlyph::Details:
        drawDetails(p);
        return;
    case ToolbarGlyph::Chart:
        drawChart(p);
        return;
    }
}

QImage picture(ToolbarGlyph glyph, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Size 12 gives a factor of 0.5; integer division would make it 0.
    painter.scale(double(size) / grid, double(size) / grid);
    draw(glyph, painter);
    return image;
}

} // namespace

QImage disabledGlyph(const QImage &source)
{
    // In this format the colour channels are not premultiplied by alpha, so grey and opacity can
    // be set independently below.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grey lands between 128 and 213, so black turns mid grey and white light grey; a full
            // alpha of 255 drops to 102.
            const int grey = 128 + qGray(line[x]) / 3;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return image;
}

QIcon toolbarGlyph(ToolbarGlyph glyph)
{
    QIcon icon;
    for (int size : sizes) {
        const QImage normal = picture(glyph, size);
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(disabledGlyph(normal)), QIcon::Disabled);
    }
    return icon;
}

} // namespace framework
