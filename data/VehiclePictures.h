#pragma once

#include <QImage>
#include <QSize>

namespace data {

// Simple drawings for the shared image lists (a lorry seen from the side, a tyre).
QImage vehiclePicture(QSize size);
QImage tyrePicture(QSize size);

} // namespace data
