#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

// The signals and effects drawn over the plain. The two signals must be seen at a glance,
// so each changes the whole picture's brightness, not just its hue.
namespace art {

// The first round's signal: a white-hot flash with focus lines rushing to its centre.
QImage firstSignalFlash(QPointF centre);
// A huge exclamation mark, red with a black and a white rim.
void drawExclamation(QPainter& painter, QPointF centre);

// The clash round's signal: the first signal's warm flash turned cold, ice-white and blue.
QImage clashSignalFlash(QPointF centre);
// Two great slashes crossing in an X, deep blue with a black and a white rim: nothing like the
// exclamation mark in shape.
void drawCrossedSlash(QPainter& painter, QPointF centre);
// The white star that marks the clash signal where the blades meet.
void drawClashStar(QPainter& painter, QPointF centre);

// The spark where two blades meet.
void drawClashSpark(QPainter& painter, QPointF centre);

// Cinema bars above and below and crows on the wind, for the picture shown before the game.
void drawTitleFrame(QPainter& painter);

} // namespace art
