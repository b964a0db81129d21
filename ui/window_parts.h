#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

// Pieces that the secondary windows share beside the labels of look.h.
namespace ui {

// The program's icon from the artwork resource; null when the resource is not linked in, so a
// window without it still opens (just without the icon).
QIcon programIcon();

// The icon as a picture inside a sunken frame: the 32 x 32 icon plus the frame's two pixels on
// each side fill the 540-twip box that the windows give it.
QLabel* placeIconPicture(QWidget* parent, const QRect& box);

// A straight horizontal line from x1 to x2 (in pixels, x2 not drawn) at row y, `thickness`
// pixels deep, in one colour.
QWidget* placeLine(QWidget* parent, int x1, int x2, int y, int thickness, const QColor& colour);

// Sets the colour a label draws its text in.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace ui
