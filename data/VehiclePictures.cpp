/*
 * Draws two small pictures with QPainter, each on a fresh transparent image of the size asked for.
 */
#include "data/VehiclePictures.h"

#include <QPainter>

namespace data {

QImage vehiclePicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the fill must come before the painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    painter.setBrush(QColor(0x3A, 0x6E, 0xA5));
    painter.drawRect(QRectF(w * 0.05, h * 0.25, w * 0.6, h * 0.45));  // load box
    painter.setBrush(QColor(0xD4, 0xD0, 0xC8));
    painter.drawRect(QRectF(w * 0.67, h * 0.4, w * 0.25, h * 0.3));   // cab
    painter.setBrush(Qt::black);
    // The radius comes from the height in both directions, which keeps the wheels round at other
    // aspect ratios.
    for (qreal x : {0.18, 0.5, 0.8})
        painter.drawEllipse(QPointF(w * x, h * 0.75), h * 0.1, h * 0.1); // wheels
    return image;
}

QImage tyrePicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    // Margin and corner radius are fixed pixels; the hub below scales with the size.
    painter.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 10, 10);
    painter.setBrush(Qt::gray);
    painter.drawEllipse(QRectF(size.width() * 0.3, size.height() * 0.35, size.width() * 0.4,
                               size.height() * 0.3));
    return image;
}

} // namespace data
