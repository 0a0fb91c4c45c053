/*
 * Paints the error window's background and icon into images of fixed pixel size. Both methods
 * start from a transparent image and layer shapes from back to front, so the order of the drawing
 * calls decides what stays visible. No state is kept, and each call paints a new image.
 */
#include "framework/error/ErrorPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace framework {

namespace {

const QColor navy(10, 36, 106);

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without the fill, areas left undrawn would show
    // garbage.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage ErrorPictures::background()
{
    constexpr int width = 479;
    constexpr int height = 209;
    constexpr int bandWidth = 140;
    constexpr int footerTop = 163;
    QImage image = transparentImage(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), Qt::white);

    QLinearGradient band(0, 0, bandWidth, height);
    band.setColorAt(0, QColor(58, 110, 165));
    band.setColorAt(1, QColor(201, 218, 240));
    painter.fillRect(QRect(0, 0, bandWidth, height), band);
    // Two faint rings on the band, so that it reads as a decoration and not as a panel.
    painter.setPen(QPen(QColor(255, 255, 255, 70), 10));
    painter.setBrush(Qt::NoBrush);
    // With its pen 10 wide, this ring reaches x 125 and stays inside the 140-wide band; its left
    // and bottom parts fall outside the image and are clipped.
    painter.drawEllipse(QPointF(30, 170), 90, 90);
    painter.drawEllipse(QPointF(30, 170), 45, 45);

    painter.fillRect(QRect(bandWidth, footerTop, width - bandWidth, height - footerTop),
                     QColor(241, 240, 237));
    painter.setPen(QPen(QColor(212, 208, 200), 1));
    painter.drawLine(bandWidth, footerTop, width, footerTop);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(navy, 1));
    // An outlined rectangle covers one pixel more than the width and height given, so 478 x 208
    // puts the frame on the image's last column and row. Antialiasing is off to keep the line
    // sharp.
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

QImage ErrorPictures::icon()
{
    constexpr int width = 48;
    constexpr int height = 49;
    QImage image = transparentImage(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF disc(2, 2, 44, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50)); // shadow
    painter.drawEllipse(disc.translated(1, 2));
    // The gradient starts at 16, 16, up and to the left of the disc's centre at 24, 24, which
    // places the highlight opposite the shadow.
    QRadialGradient red(disc.center() - QPointF(8, 8), 34);
    red.setColorAt(0, QColor(250, 110, 100));
    red.setColorAt(1, QColor(180, 20, 20));
    painter.setBrush(red);
    painter.setPen(QPen(QColor(130, 10, 10), 1.2));
    painter.drawEllipse(disc);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QPainterPath stroke;
    stroke.moveTo(20.5, 10);
    stroke.lineTo(27.5, 10);
    stroke.lineTo(25.8, 30);
    stroke.lineTo(22.2, 30);
    stroke.closeSubpath();
    painter.drawPath(stroke);
    painter.drawEllipse(QPointF(24, 36.5), 3.6, 3.6);
    return image;
}

} // namespace framework
