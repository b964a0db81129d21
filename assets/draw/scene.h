#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

// The one sunset plain that all the game's pictures share: the same sky, sun, hills and grass,
// and the same two places where the duellists stand.
namespace art {

constexpr int side = 150;

constexpr double horizonY = 103; // where the far plain meets the hills
constexpr double groundY = 131;  // where the duellists' feet rest
constexpr QPointF sunCentre{75, 90};
constexpr double sunRadius = 31;
constexpr double playerX = 36; // the player always stands on the left
constexpr double enemyX = 114; // the enemy on the right

// The sky, sun, clouds, hills and plain, with nothing standing on it.
QImage sunsetBackdrop();

// The grass and silver-grass plumes in front of the duellists, bent by the wind.
void drawForegroundGrass(QPainter& painter);

// A soft dark pool under a figure: the sun behind them throws it towards the viewer.
void drawShadow(QPainter& painter, double x, double width, double darkness);

} // namespace art
