/*
 * Paints the evening landscape from back to front and supplies the grass and shadows that go with
 * the figures. Sky, sun and plain are computed pixel by pixel and coloured through ditheredRamp,
 * while clouds, hills and grass are painter shapes with smooth edges. The backdrop is a new image;
 * grass and shadows go onto the caller's painter, whose state is saved and restored. Fixed or
 * computed seeds keep the grass the same on each call.
 */
#include "assets/draw/scene.h"

#include "assets/draw/dither.h"
#include "assets/draw/random.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace art {

namespace {

// These colours have no alpha byte, which is fine for RGB32 pixels and for QColor made from a
// QRgb: both count as opaque. The ramps run from the value 0 to 1: sky from top to horizon, sun
// from top to bottom, plain from far to near.
constexpr QRgb skyRamp[] = {0x1c1033, 0x2b1548, 0x431a5a, 0x632063, 0x8a2a63,
                            0xb43a5c, 0xd9534c, 0xef7a3e, 0xfaa244, 0xffc860};
constexpr QRgb sunRamp[] = {0xfff3b0, 0xffdb6e, 0xffb548, 0xff8a38, 0xf4612c, 0xdc3f28};
constexpr QRgb plainRamp[] = {0xc8664e, 0xa64c48, 0x863a44, 0x682c3e, 0x4a1f34, 0x301428};

constexpr QRgb farHills = 0x5e2556;
constexpr QRgb nearHills = 0x3c173f;
constexpr QRgb cloudDark = 0x3d1a4c;
constexpr QRgb cloudLit = 0xf0785a;
constexpr QRgb bladeDark = 0x1a0a14;
constexpr QRgb bladeLit = 0xc4584a;
constexpr QRgb plumeLit = 0xf6bf86;
constexpr QRgb plumeShade = 0xb2605a;

double skyValue(double x, double y) {
    // The power above 1 holds the dark colours longer at the top and brightens quickly near the
    // horizon.
    const double height = std::pow(std::clamp(y / horizonY, 0.0, 1.0), 1.35);
    // Stretching the vertical distance makes the glow wider than it is tall.
    const double distance = std::hypot(x - sunCentre.x(), (y - sunCentre.y()) * 1.25);
    const double glow = 0.42 * std::exp(-std::pow(distance / 52.0, 2.0));
    // The sum can reach 1.2 where glow and horizon meet; ditheredRamp clamps it.
    return height * 0.78 + glow;
}

void paintSky(QImage& image) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, ditheredRamp(skyRamp, skyValue(x, y), x, y));
        }
    }
}

void paintSun(QImage& image) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - sunCentre.x();
            const double dy = y + 0.5 - sunCentre.y();
            if (dx * dx + dy * dy > sunRadius * sunRadius) {
                continue;
            }
            const double down = (dy + sunRadius) / (2 * sunRadius);
            const double rim = std::hypot(dx, dy) / sunRadius;
            // Height sets most of the colour and the squared rim term reddens the edge: the centre
            // gets 0.4, the top 0.25 and the bottom 1.05, clamped to 1.
            image.setPixel(x, y, ditheredRamp(sunRamp, down * 0.8 + rim * rim * 0.25, x, y));
        }
    }
}

// Long thin streaks, dark above and lit from below by the sun that has sunk beneath them.
void paintClouds(QPainter& painter) {
    struct Streak {
        double x, y, length, thickness;
    };
    constexpr Streak streaks[] = {{-14, 20, 74, 4}, {58, 28, 70, 3}, {100, 44, 62, 4},
                                  {6, 50, 56, 3},   {50, 70, 82, 4}, {-8, 79, 52, 3},
                                  {96, 82, 64, 3}};
    painter.setPen(Qt::NoPen);
    for (const auto& s : streaks) {
        const QRectF puffs[] = {
            {s.x, s.y, s.length, s.thickness},
            {s.x + s.length * 0.12, s.y - s.thickness * 0.6, s.length * 0.5, s.thickness},
            {s.x + s.length * 0.5, s.y + s.thickness * 0.35, s.length * 0.42, s.thickness * 0.8}};
        const double nearSun = std::clamp((s.y - 10) / 80.0, 0.0, 1.0);
        // The lit copies of all puffs go down first, shifted right and down, so the dark ones
        // leave just a bright lower edge and no light falls across a neighbouring puff.
        painter.setBrush(QColor(cloudLit));
        for (const auto& puff : puffs) {
            painter.drawEllipse(puff.translated(1, 1.2));
        }
        // Lower streaks are paler: y = 20 gives lighter(107), y = 50 gives lighter(130).
        painter.setBrush(QColor(cloudDark).lighter(100 + static_cast<int>(nearSun * 60)));
        for (const auto& puff : puffs) {
            painter.drawEllipse(puff);
        }
    }
}

QPainterPath ridge(double base, double height, double seed, double roughness) {
    QPainterPath path(QPointF(0, side));
    for (int x = 0; x <= side; x += 2) {
        // Three waves of rising frequency add up to about -1 to 1, which the next line maps to
        // between base and height above it. The seed shifts the waves so that ridges differ.
        const double bump = std::sin(x * 0.045 + seed) * 0.55 +
                            std::sin(x * 0.13 + seed * 2) * 0.3 +
                            std::sin(x * 0.37 + seed * 3) * roughness;
        path.lineTo(x, base - height * (0.5 + 0.5 * bump));
    }
    path.lineTo(side, side);
    path.closeSubpath();
    return path;
}

void paintHills(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(farHills));
    painter.drawPath(ridge(horizonY - 3, 11, 1.3, 0.12));
    painter.setBrush(QColor(nearHills));
    painter.drawPath(ridge(horizonY + 1, 6, 4.1, 0.2));
}

void paintPlain(QImage& image) {
    for (int y = static_cast<int>(horizonY); y < side; ++y) {
        // Needs a whole horizonY: with a fraction the first row's difference would be negative and
        // pow would return NaN.
        const double depth = std::pow((y - horizonY) / (side - horizonY), 0.75);
        for (int x = 0; x < side; ++x) {
            const double ripple = 0.05 * std::sin(x * 0.11 + y * 0.8) * std::sin(y * 0.35);
            // The far grass catches the light of the sun just beyond it.
            const double sunlit =
                0.3 * (1 - depth) * std::exp(-std::pow((x - sunCentre.x()) / 34.0, 2.0));
            // Low values are the bright end of the ramp, so light is subtracted. The ripple of at
            // most 0.05 is a quarter of a colour step.
            image.setPixel(x, y, ditheredRamp(plainRamp, depth + ripple - sunlit, x, y));
        }
    }
}

void drawBlade(QPainter& painter, QPointF root, double height, double lean, QRgb colour,
               double width) {
    QPainterPath blade(root);
    const QPointF tip(root.x() + lean, root.y() - height);
    // The control point has 60 % of the height but 20 % of the lean, so the blade rises nearly
    // straight and bends towards its tip. A negative lean bends it left.
    blade.quadTo(QPointF(root.x() + lean * 0.2, root.y() - height * 0.6), tip);
    painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(blade);
}

// Silver grass: a bending stem and a silky plume of fine strands streaming downwind.
void drawPlume(QPainter& painter, QPointF root, double height, double lean) {
    const QPointF top(root.x() + lean, root.y() - height);
    drawBlade(painter, root, height, lean, bladeDark, 1.2);
    // The seed comes from place and height, so plumes differ from each other but not between runs:
    // x = 10 and height 34 give 344. The sum must not be negative, as its conversion to unsigned
    // would be undefined.
    Random random(static_cast<std::uint32_t>(root.x() * 31 + height));
    for (int i = 0; i < 9; ++i) {
        // Dividing by 8 spreads nine strands from the tip (0) to 6 pixels below it (1), with lower
        // strands drooping more.
        const double t = i / 8.0;
        const QPointF start = top + QPointF(-t * 3, t * 6);
        const QPointF end = start + QPointF(-7 - random.between(0, 4), 2 + t * 4);
        QPainterPath strand(start);
        strand.quadTo((start + end) / 2 + QPointF(0, -1.5), end);
        painter.setPen(
            QPen(QColor(i % 3 == 2 ? plumeShade : plumeLit), 0.9, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(strand);
    }
}

} // namespace

QImage sunsetBackdrop() {
    QImage image(side, side, QImage::Format_RGB32);
    paintSky(image);
    paintSun(image);
    {
        // The inner scope ends the painter before paintPlain writes pixels directly. The plain
        // comes last because it covers the feet of the hills, whose shapes reach down to the
        // image's bottom edge.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintClouds(painter);
        paintHills(painter);
    }
    paintPlain(image);
    return image;
}

void drawForegroundGrass(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Random random(20240611);
    for (int i = 0; i < 160; ++i) {
        // Roots start up to 4 pixels outside the sides and near the bottom edge, so the grass has
        // no visible ends.
        const QPointF root(random.between(-4, side + 4), side + 1 - random.between(0, 6));
        const double height = random.between(5, 15);
        const bool lit = random.between(0, 1) < 0.35;
        // The lean is negated to bend the blades left, the way the plumes stream.
        drawBlade(painter, root, height, -random.between(1, 6), lit ? bladeLit : bladeDark, 1.1);
    }
    drawPlume(painter, QPointF(10, side + 1), 34, -2);
    drawPlume(painter, QPointF(17, side + 1), 24, -5);
    drawPlume(painter, QPointF(147, side + 1), 22, -3);
    painter.restore();
}

void drawShadow(QPainter& painter, double x, double width, double darkness) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Darkness must stay within 0 to 1, as it becomes the alpha: 0.7 gives 178.
    painter.setBrush(QColor(0x24, 0x0c, 0x1c, static_cast<int>(255 * darkness)));
    painter.drawEllipse(QPointF(x, groundY + 0.5), width / 2, 1.8);
    painter.restore();
}

} // namespace art
