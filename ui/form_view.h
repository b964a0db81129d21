#pragma once

#include "forms/form.h"

#include <QPushButton>
#include <QWidget>

// Renders the window tables of forms/ in Qt widgets. Places are the tables' twips at 15 to the
// pixel (look.h); every widget is named after its control, so a test finds it by that name.
namespace ui {

// The window flags of a table's frame: a title with a close box and the system menu, the
// minimize and maximize buttons it names, and a tool window when the task bar leaves it out.
Qt::WindowFlags frameFlags(const forms::Form& form);

// Makes `control` on `parent` and returns it: a label as placeLabel makes it (a QLabel), a
// QPushButton, a picture (a QLabel showing its content, in its border) or a line (a plain
// widget filled with the line's colour). Not for a control that is never shown.
QWidget* placeControl(QWidget* parent, const forms::Control& control);

// Gives a button made by the caller, e.g. of a class of its own, the name, place, text and font
// of `control`.
void placeButton(QPushButton* button, const forms::Control& control);

// Makes `window` the window of `form`: its frame, whether it blocks the others, caption, icon,
// font, client size (fixed for a fixed dialog border), place on the screen and the controls it
// shows. Its OK button closes it, and the window deletes itself once closed; like every window of
// the game it keeps the program running while it is open. A form whose OK answers Enter and Escape
// wherever the focus is must be rendered into a QDialog, which gives its default button Enter and
// closes on Escape.
void renderForm(QWidget* window, const forms::Form& form);

} // namespace ui
