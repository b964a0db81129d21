#pragma once

#include "duel/front_end.h"

#include <QString>
#include <QWidget>

namespace ui {

// The least width of a box whose frame shows the whole title beside the frame's buttons.
int boxWidthForTitle(const QString& title);

// A modal box with no icon, of the kind forms/message_boxes.h gives `buttons`: its buttons, the
// one that has the keyboard, and what Escape and the close box answer (a Yes/No box ignores
// both). Answers with the game's codes (OK 1, Cancel 2, Yes 6, No 7).
std::int16_t showMessageBox(QWidget* parent, const QString& text, const QString& title,
                            duel::BoxButtons buttons);

} // namespace ui
