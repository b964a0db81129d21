/*
 * Paints the two signal flashes as whole new images, and draws the marks, the spark and the title
 * frame onto a painter the caller has open. A flash is built from back to front: flat colour,
 * rays, glow, then focus lines. The helpers that paint leave their own pen and brush set, so the
 * functions given a caller's painter wrap their work in save and restore. Random numbers come from
 * fixed-seed generators made inside the call, so repeated calls draw the same thing.
 */
#include "assets/draw/marks.h"

#include "assets/draw/random.h"
#include "assets/draw/scene.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double tau = 2 * std::numbers::pi;

// Angles are in radians and y grows downwards, so a growing angle turns clockwise on screen: tau /
// 4 points straight down.
QPointF polar(QPointF centre, double angle, double radius) {
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

QImage filled(QColor colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Alternating wedges round the centre, like rays of light.
void drawRays(QPainter& painter, QPointF centre, QColor colour, int count) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const double a = tau * i / count;
        // A wedge fills half its share of the circle: with 20 rays a share is 18 degrees, 9
        // coloured and 9 left as background.
        const double b = a + tau / count / 2;
        // The radius has to reach past the farthest corner, or the wedges' outer ends would show.
        painter.drawPolygon(QPolygonF{centre, polar(centre, a, 220), polar(centre, b, 220)});
    }
}

// Manga focus lines: thin dark spikes from beyond the frame towards the centre, which stays clear.
void drawFocusLines(QPainter& painter, QPointF centre, QColor colour, double clearRadius) {
    Random random(77);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < 90; ++i) {
        // Spikes sit 4 degrees apart, each shifted by up to about 1.1 degrees. The order of the
        // random calls matters: one more in the loop would change the spikes after it.
        const double angle = tau * i / 90 + random.between(-0.02, 0.02);
        // Half the spike's angle; at radius 130 it gives a base about 3 to 8 pixels wide.
        const double width = random.between(0.012, 0.03);
        const double inner = clearRadius + random.between(0, 22);
        painter.drawPolygon(QPolygonF{polar(centre, angle - width, 130),
                                      polar(centre, angle + width, 130),
                                      polar(centre, angle, inner)});
    }
}

void glow(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    // The colour is a copy and the inner stop is already set, so only the rim turns transparent.
    colour.setAlpha(0);
    gradient.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

// A star of long and short spikes.
QPainterPath star(QPointF centre, int points, double outer, double inner, double turn) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Odd vertices are the notches; even ones alternate between full and 0.55 length. Four
        // points and an outer radius of 22 give two opposite spikes of 22 and two of 12.1 between
        // them. An odd number of points would put two long spikes side by side.
        const double radius = i % 2 ? inner : (i % 4 ? outer * 0.55 : outer);
        const QPointF point = polar(centre, turn + tau * i / (points * 2), radius);
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// One blade of light: a long crescent tapering to points at both ends.
QPainterPath slash(QPointF centre, double angle, double length, double width) {
    const QPointF a = polar(centre, angle, length / 2);
    const QPointF b = polar(centre, angle + tau / 2, length / 2);
    // Both control points lie on the same side of the line from a to b, which bends the blade. A
    // quadratic curve reaches half its control point's distance, so a width of 26 puts the edges
    // 13 and 2.6 from that line, 10.4 thick at the middle.
    const QPointF bulge = polar(centre, angle - tau / 4, width);
    const QPointF hollow = polar(centre, angle - tau / 4, width * 0.2);
    QPainterPath path(a);
    path.quadTo(bulge, b);
    path.quadTo(hollow, a);
    return path;
}

} // namespace

QImage firstSignalFlash(QPointF centre) {
    QImage image = filled(QColor(0xff, 0xd8, 0x40));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRays(painter, centre, QColor(0xff, 0xf6, 0xd0), 20);
    glow(painter, centre, 60, QColor(0xff, 0xff, 0xff));
    // The spikes go on last but stop at least 58 from the centre, about where the glow of 60 fades
    // out, so the middle stays bright.
    drawFocusLines(painter, centre, QColor(0x2a, 0x10, 0x18), 58);
    return image;
}

void drawExclamation(QPainter& painter, QPointF centre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath mark;
    const double x = centre.x();
    // The mark runs from 56 above the centre to 46.5 below it: a bar of 76 narrowing from 22 to
    // 10, a gap, then the dot.
    const double top = centre.y() - 56;
    mark.moveTo(x - 11, top);
    mark.lineTo(x + 11, top);
    mark.lineTo(x + 5, top + 76);
    mark.lineTo(x - 5, top + 76);
    mark.closeSubpath();
    mark.addEllipse(QPointF(x, top + 94), 8.5, 8.5);
    painter.setBrush(Qt::NoBrush);
    // A pen straddles the outline, so the widest goes first and each later layer covers its inner
    // part. White reaches 5.5 outside, black 3, and the red fill hides the inner halves, leaving
    // 2.5 of white round 3 of black. The other way round, white would bury the black.
    painter.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    painter.setPen(QPen(QColor(0x10, 0x04, 0x08), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe8, 0x1c, 0x18));
    painter.drawPath(mark);
    // A hard highlight down the bar's left edge, so it reads as solid even in grey.
    painter.setBrush(QColor(0xff, 0x8a, 0x70));
    painter.drawPolygon(QPolygonF{QPointF(x - 8, top + 3), QPointF(x - 3, top + 3),
                                  QPointF(x - 2, top + 60), QPointF(x - 4, top + 60)});
    painter.restore();
}

QImage clashSignalFlash(QPointF centre) {
    QImage image = filled(QColor(0xa8, 0xd8, 0xff));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRays(painter, centre, QColor(0xf0, 0xf8, 0xff), 14);
    glow(painter, centre, 56, QColor(0xff, 0xff, 0xff));
    drawFocusLines(painter, centre, QColor(0x10, 0x14, 0x30), 54);
    return image;
}

void drawCrossedSlash(QPainter& painter, QPointF centre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The blades lie at 45 and 135 degrees. Each is finished, rims included, before the next, so
    // the second visibly passes over the first.
    for (const double angle : {tau / 8, tau * 3 / 8}) {
        const QPainterPath blade = slash(centre, angle, 140, 26);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(blade);
        painter.setPen(
            QPen(QColor(0x08, 0x08, 0x18), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(blade);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1c, 0x3c, 0xd8));
        painter.drawPath(blade);
    }
    painter.restore();
}

void drawClashStar(QPainter& painter, QPointF centre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x08, 0x08, 0x18), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    // With no turn the two long spikes lie level and the short ones stand upright.
    painter.drawPath(star(centre, 4, 22, 4.5, 0));
    painter.restore();
}

void drawClashSpark(QPainter& painter, QPointF centre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    glow(painter, centre, 18, QColor(0xff, 0xf0, 0xa0, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xc8, 0x40));
    painter.drawPath(star(centre, 4, 17, 2.6, tau / 16));
    painter.setBrush(Qt::white);
    // The same turn as the golden star beneath keeps the spikes aligned, so gold shows as an edge
    // round the white.
    painter.drawPath(star(centre, 4, 11, 1.8, tau / 16));
    Random random(5);
    painter.setPen(QPen(QColor(0xff, 0xe8, 0x90), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double angle = random.between(0, tau);
        const double from = random.between(9, 14);
        // Each fleck points away from the centre, starting 9 to 14 out and 2 to 5 long.
        painter.drawLine(polar(centre, angle, from),
                         polar(centre, angle, from + random.between(2, 5)));
    }
    painter.restore();
}

void drawTitleFrame(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1a, 0x0a, 0x18), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    constexpr QPointF crows[] = {{40, 44}, {50, 38}, {58, 47}, {104, 30}};
    for (const QPointF c : crows) {
        // Each crow is two shallow curves meeting at c, with the wing tips 1.5 higher than the
        // body.
        QPainterPath wings(c + QPointF(-4, -1.5));
        wings.quadTo(c + QPointF(-1.5, -2), c);
        wings.quadTo(c + QPointF(1.5, -2), c + QPointF(4, -1.5));
        painter.drawPath(wings);
    }
    painter.setPen(Qt::NoPen);
    // The bars come after the crows, so they would cover a crow placed in the outer 13 rows.
    painter.setBrush(QColor(0x08, 0x03, 0x08));
    painter.drawRect(QRectF(0, 0, side, 13));
    painter.drawRect(QRectF(0, side - 13, side, 13));
    painter.restore();
}

} // namespace art
