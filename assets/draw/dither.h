#pragma once

#include <QColor>
#include <QImage>
#include <span>

namespace art {

// Picks one of a ramp of flat colours for a value in [0, 1], breaking the step between two
// neighbours into an ordered 4 × 4 pattern: the banded, hand-dithered look of pixel art.
QRgb ditheredRamp(std::span<const QRgb> ramp, double value, int x, int y);

} // namespace art
