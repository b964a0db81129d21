#pragma once

#include "duel/front_end.h"

#include <QString>
#include <QWidget>

namespace ui {

// A modal box with no icon, answering with the game's codes (OK 1, Cancel 2, Yes 6, No 7).
// Closing it with the close box or Escape gives Cancel or No where the box has one.
// The least width of a box whose frame shows the whole title beside the frame's buttons.
int boxWidthForTitle(const QString& title);

std::int16_t showMessageBox(QWidget* parent, const QString& text, const QString& title,
                            duel::BoxButtons buttons);

} // namespace ui
