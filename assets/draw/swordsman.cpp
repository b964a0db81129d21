/*
 * Paints a duellist as a silhouette in one body colour, with steel on a bare blade, from a pose of
 * joints facing right. drawSwordsman sets the painter's transform, pen and brush, then the helpers
 * fill trousers, torso, headgear and sword in pose coordinates. facing() scales and places the
 * figure and mirrors it for the enemy, so one pose serves both sides. The helpers rely on that
 * brush and the absent pen, so one that changes them must restore them or come last. bladeRoot and
 * bladeTip reuse the same geometry without painting.
 */
#include "assets/draw/swordsman.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace art {

namespace poses {

const Pose ready{.head = {5, -39},
                 .neck = {2, -34},
                 .hip = {-3, -21},
                 .frontKnee = {7, -12},
                 .frontFoot = {12, 0},
                 .backKnee = {-10, -11},
                 .backFoot = {-16, 0},
                 .frontElbow = {8, -27},
                 .frontHand = {9, -22},
                 .backElbow = {-1, -26},
                 .backHand = {3, -21},
                 .blade = Blade::sheathed,
                 .swordAngle = 16,
                 .headTilt = 0};

const Pose victor{.head = {2, -43},
                  .neck = {1, -38},
                  .hip = {-1, -23},
                  .frontKnee = {6, -12},
                  .frontFoot = {11, 0},
                  .backKnee = {-7, -12},
                  .backFoot = {-12, 0},
                  .frontElbow = {8, -31},
                  .frontHand = {14, -30},
                  .backElbow = {5, -28},
                  .backHand = {11, -29},
                  .blade = Blade::drawn,
                  .swordAngle = -22,
                  .headTilt = 0};

// The body stretches along x, head at -21 and feet at 14 and 20, and the tilt of -90 turns the
// crown away from the feet. The lying flag also narrows the hems.
const Pose fallen{.head = {-21, -4.5},
                  .neck = {-15, -5},
                  .hip = {0, -5},
                  .frontKnee = {8, -12},
                  .frontFoot = {14, -1.5},
                  .backKnee = {10, -4},
                  .backFoot = {20, -2},
                  .frontElbow = {-20, -2.5},
                  .frontHand = {-26, -2},
                  .backElbow = {-8, -2.5},
                  .backHand = {-3, -2},
                  .blade = Blade::dropped,
                  .swordAngle = -115,
                  .headTilt = -90,
                  .lying = true,
                  .droppedAt = {-33, 0}};

// Both feet are above y = 0, so the leap is part of the pose and the ground point stays beneath
// him.
const Pose leaping{.head = {7, -42},
                   .neck = {4, -37},
                   .hip = {-2, -25},
                   .frontKnee = {8, -21},
                   .frontFoot = {6, -10},
                   .backKnee = {-5, -15},
                   .backFoot = {-15, -11},
                   .frontElbow = {10, -43},
                   .frontHand = {14, -48},
                   .backElbow = {7, -41},
                   .backHand = {11, -47},
                   .blade = Blade::drawn,
                   .swordAngle = 28,
                   .headTilt = 10};

} // namespace poses

namespace {

constexpr double figureScale = 1.15; // the poses are drawn about 46 px tall
constexpr double bladeLength = 30;
constexpr double hiltLength = 7;
constexpr double scabbardLength = 27;

// The sine is negated because y grows downwards: from (0, 0), 90 degrees and distance 10 give (0,
// -10). A negative distance steps backwards along the same line.
QPointF along(QPointF from, double degrees, double distance) {
    const double radians = degrees * std::numbers::pi / 180;
    return from + QPointF(std::cos(radians), -std::sin(radians)) * distance;
}

// The floor of 0.01 avoids dividing by zero: two equal points give a zero vector, so a band
// between them collapses while a limb still shows its round ends.
QPointF unit(QPointF d) {
    return d / std::max(std::hypot(d.x(), d.y()), 0.01);
}

// A quarter turn clockwise on screen: the direction (1, 0) gives (0, 1), and going up from hip to
// neck it gives the figure's front.
QPointF normalOf(QPointF a, QPointF b) {
    const QPointF d = unit(b - a);
    return QPointF(-d.y(), d.x());
}

void polygon(QPainter& painter, std::initializer_list<QPointF> points) {
    painter.drawPolygon(points.begin(), static_cast<int>(points.size()));
}

// A flat-ended band that tapers from width wa at a to wb at b.
void band(QPainter& painter, QPointF a, QPointF b, double wa, double wb) {
    const QPointF n = normalOf(a, b);
    // The corners run round the outline, since another order would cross the sides. From (0, 0) to
    // (10, 0) with widths 4 and 2 they are (0, 2), (10, 1), (10, -1) and (0, -2).
    polygon(painter, {a + n * wa / 2, b + n * wb / 2, b - n * wb / 2, a - n * wa / 2});
}

// A limb: a band with round ends, so joints bend without gaps.
void limb(QPainter& painter, QPointF a, QPointF b, double wa, double wb) {
    band(painter, a, b, wa, wb);
    painter.drawEllipse(a, wa / 2, wa / 2);
    painter.drawEllipse(b, wb / 2, wb / 2);
}

// The hakama: wide pleated trousers, each leg flaring to a broad flat hem above the foot,
// with the skirt hanging low between the legs.
void drawHakama(QPainter& painter, const Pose& p) {
    const QPointF waist = p.hip + (p.neck - p.hip) * 0.1;
    // The hem stops 16 percent of the way up to the knee, leaving the foot visible: in ready, foot
    // (12, 0) and knee (7, -12) give (11.2, -1.92).
    const QPointF frontHem = p.frontFoot + (p.frontKnee - p.frontFoot) * 0.16;
    const QPointF backHem = p.backFoot + (p.backKnee - p.backFoot) * 0.16;
    polygon(painter,
            {waist + QPointF(-5, 0), waist + QPointF(5, 0), p.frontKnee,
             (frontHem + backHem) / 2 + (p.hip - (frontHem + backHem) / 2) * 0.35, p.backKnee});
    for (const auto& [knee, foot, hem] : {std::tuple{p.backKnee, p.backFoot, backHem},
                                          std::tuple{p.frontKnee, p.frontFoot, frontHem}}) {
        limb(painter, waist, knee, 9, 8);
        band(painter, knee, hem, 8, p.lying ? 9 : 12);
        limb(painter, foot + (hem - foot) * 0.4, foot + QPointF(3.5, 0.3), 2.4, 1.8);
    }
}

// Torso in a kimono with broad shoulders, the head, and arms with their wide hanging sleeves.
void drawUpperBody(QPainter& painter, const Pose& p) {
    const QPointF across = normalOf(p.hip, p.neck);
    const QPointF shoulder = p.neck + (p.hip - p.neck) * 0.1;
    polygon(painter, {shoulder + across * 6, shoulder - across * 6.5, p.hip - across * 4.6,
                      p.hip + across * 4.6});
    // The neck runs on past its joint by a tenth of the torso, so its round end meets the head.
    limb(painter, shoulder, p.neck + (p.neck - p.hip) * 0.1, 6, 3.4);
    painter.drawEllipse(p.head, 4.5, 4.7);
    for (const auto& [elbow, hand] :
         {std::pair{p.backElbow, p.backHand}, std::pair{p.frontElbow, p.frontHand}}) {
        limb(painter, shoulder, elbow, 5.5, 4.4);
        limb(painter, elbow, hand, 4.2, 2.8);
        painter.drawEllipse(hand, 2, 2);
        // The sleeve's pocket hangs from the arm towards the ground.
        const QPointF wrist = elbow + (hand - elbow) * 0.55;
        polygon(painter, {shoulder, elbow, wrist, wrist + QPointF(-1, 5.5),
                          (elbow + shoulder) / 2 + QPointF(-1.5, 8)});
    }
}

// Hair tied high and two headband tails: tied on where the head is turned, they stream with
// the wind, which blows towards the player's back.
void drawHair(QPainter& painter, const Pose& p, QColor body) {
    const QTransform head = QTransform().translate(p.head.x(), p.head.y()).rotate(p.headTilt);
    // Only the roots turn with headTilt; the offsets added to them stay unturned, so the hair
    // streams level even when the head lies at -90.
    const QPointF root = head.map(QPointF(-2, -4.5));
    QPainterPath hair(root);
    hair.cubicTo(root + QPointF(-5, -3), root + QPointF(-9, 1.5), root + QPointF(-15, -0.5));
    hair.cubicTo(root + QPointF(-10, 3.5), root + QPointF(-5, 1.5), head.map(QPointF(-3.5, -1)));
    painter.drawPath(hair);
    // The tails are open curves, stroked without a fill. The restore below brings back the fill
    // that drawSword needs next.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(body, 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF knot = head.map(QPointF(-4, -0.5));
    for (const double spread : {0.0, 3.0}) {
        QPainterPath tail(knot);
        tail.cubicTo(knot + QPointF(-3, -0.5 + spread), knot + QPointF(-6, 3.5 + spread),
                     knot + QPointF(-11, 2 + spread * 1.5));
        painter.drawPath(tail);
    }
    painter.restore();
}

// A wide conical straw hat pulled low over the eyes. When its wearer falls it comes off and
// lies tipped on the grass beyond his feet.
void drawHat(QPainter& painter, const Pose& p) {
    painter.save();
    painter.translate(p.lying ? QPointF(30, -1.5) : p.head);
    painter.rotate(p.lying ? 18 : p.headTilt);
    QPainterPath hat(QPointF(-12.5, -0.5));
    hat.quadTo(QPointF(-5, -5), QPointF(0, -9.5));
    hat.quadTo(QPointF(5, -5), QPointF(12.5, -0.5));
    hat.quadTo(QPointF(0, -1.5), QPointF(-12.5, -0.5));
    painter.drawPath(hat);
    painter.restore();
}

void drawSheathed(QPainter& painter, const Pose& p) {
    // The hand grips 3.5 beyond the guard. While sheathed, swordAngle points from the guard to the
    // hilt's end, so the scabbard takes negative distances and slopes down behind the body.
    const QPointF guard = along(p.frontHand, p.swordAngle, -3.5);
    limb(painter, guard, along(guard, p.swordAngle, hiltLength + 1), 2.8, 2.6);
    limb(painter, guard, along(guard, p.swordAngle, -scabbardLength), 2.8, 2.2);
    band(painter, along(guard, p.swordAngle, -0.6), along(guard, p.swordAngle, 0.6), 5, 5);
}

// Hilt, guard and a slightly curved blade, its back towards the sky, with a glint of steel.
void drawBare(QPainter& painter, QPointF root, QPointF tip, double angle, QColor body,
              QColor steel) {
    // drawnRoot lies 1.5 ahead of the hand, so stepping back 8.5 puts the hilt's end 7 behind it,
    // which is hiltLength.
    limb(painter, along(root, angle, -hiltLength - 1.5), root, 2.8, 2.8);
    band(painter, along(root, angle, -0.6), along(root, angle, 0.6), 5, 5);
    QPainterPath blade(root);
    blade.quadTo(along((root + tip) / 2, angle + 90, 1.6), tip);
    // Hilt and guard are filled before this switch to strokes. The steel line, 1 wide over 2.4,
    // leaves 0.7 of body colour on each side. Pen and brush stay changed until drawSwordsman
    // restores them, so the sword must be drawn last.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(body, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(blade);
    painter.setPen(QPen(steel, 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(blade);
}

QPointF drawnRoot(const Pose& p) {
    return along(p.frontHand, p.swordAngle, 1.5);
}
QPointF drawnTip(const Pose& p) {
    return along(p.frontHand, p.swordAngle, bladeLength);
}

void drawSword(QPainter& painter, const Pose& p, QColor body, QColor steel) {
    switch (p.blade) {
    case Blade::sheathed:
        drawSheathed(painter, p);
        break;
    case Blade::drawn:
        drawBare(painter, drawnRoot(p), drawnTip(p), p.swordAngle, body, steel);
        break;
    // The root lies 18 back from droppedAt: in fallen, at -115 degrees, that is about (-25.4,
    // -16.3), with the blade running down to (-33, 0).
    case Blade::dropped:
        // Only the part above the ground shows.
        drawBare(painter, along(p.droppedAt, p.swordAngle, -bladeLength * 0.6), p.droppedAt,
                 p.swordAngle, body, steel);
        break;
    }
}

// Points are scaled first and moved second, as Qt applies the step added last first. With ground
// (114, 131), an enemy foot at (12, 0) lands at x = 114 - 13.8 = 100.2.
QTransform facing(Who who, QPointF ground) {
    QTransform transform;
    transform.translate(ground.x(), ground.y());
    transform.scale(who == Who::enemy ? -figureScale : figureScale, figureScale);
    return transform;
}

} // namespace

void drawSwordsman(QPainter& painter, Who who, const Pose& pose, QPointF ground, QColor body,
                   QColor steel) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The true combines this with the transform the painter already has instead of replacing it.
    painter.setTransform(facing(who, ground), true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    drawHakama(painter, pose);
    drawUpperBody(painter, pose);
    if (who == Who::player) {
        drawHair(painter, pose, body);
    } else {
        drawHat(painter, pose);
    }
    drawSword(painter, pose, body, steel);
    painter.restore();
}

QPointF bladeRoot(Who who, const Pose& pose, QPointF ground) {
    return facing(who, ground).map(drawnRoot(pose));
}

// Matches the picture for a pose with Blade::drawn, before any transform the painter itself held.
// The tip of victor, about (41.8, -18.8), becomes (84.1, 109.4) for a player at (36, 131).
QPointF bladeTip(Who who, const Pose& pose, QPointF ground) {
    return facing(who, ground).map(drawnTip(pose));
}

} // namespace art
