/*
 * Scales the value to a position on the ramp, which must not be empty, then lets the Bayer table
 * choose between neighbours.
 */
#include "assets/draw/dither.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

} // namespace

QRgb ditheredRamp(std::span<const QRgb> ramp, double value, int x, int y) {
    const double scaled = std::clamp(value, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
    const double base = std::floor(scaled);
    // Thresholds run from 1/32 to 31/32, so a fraction of 0.5 lifts 8 of 16 pixels.
    const double threshold = (bayer[y & 3][x & 3] + 0.5) / 16.0;
    const auto step = static_cast<std::size_t>(base) + (scaled - base > threshold ? 1 : 0);
    return ramp[std::min(step, ramp.size() - 1)];
}

} // namespace art
