#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art {

enum class Blade {
    sheathed, // the front hand on the hilt of a sword still in its scabbard
    drawn,    // the sword in the front hand
    dropped,  // the sword let go, standing stuck in the ground
};

// A duellist's body as a few joints, in pixels, facing right (+x), with the origin on the
// ground under the body and y growing downwards.
struct Pose {
    QPointF head, neck, hip;
    QPointF frontKnee, frontFoot, backKnee, backFoot;
    QPointF frontElbow, frontHand, backElbow, backHand;
    Blade blade;
    double swordAngle; // degrees, hilt towards tip: 0 = straight ahead, positive = upwards
    double headTilt;   // degrees the head is turned forward, for the headgear
    bool lying = false;
    QPointF droppedAt{}; // where a dropped blade enters the ground
};

// The two duellists differ at a glance: the player's tied hair and headband tails fly in the
// wind, the enemy wears a wide straw hat.
enum class Who { player, enemy };

namespace poses {
extern const Pose ready;   // crouched, hand on the hilt, about to draw
extern const Pose victor;  // upright after the cut, blade held out low
extern const Pose fallen;  // cut down, lying on his back, his sword stuck in the ground
extern const Pose leaping; // in the air, blade raised for the blow
} // namespace poses

// Draws the figure with its feet at `ground`, facing the other duellist.
void drawSwordsman(QPainter& painter, Who who, const Pose& pose, QPointF ground, QColor body,
                   QColor steel);

// Where a drawn blade starts and ends, in picture coordinates, for a figure drawn as above.
QPointF bladeRoot(Who who, const Pose& pose, QPointF ground);
QPointF bladeTip(Who who, const Pose& pose, QPointF ground);

} // namespace art
