#pragma once

#include "assets/draw/icon.h"

#include <QByteArray>
#include <QString>

namespace art {

// A one-image Windows icon file: 32 × 32, 4 bits a pixel with the 16-colour table, fully
// opaque. Written by hand because Qt's icon writer only stores 32-bit images.
QByteArray icoBytes(const IconPixels& pixels);

bool writeIco(const IconPixels& pixels, const QString& path);

} // namespace art
