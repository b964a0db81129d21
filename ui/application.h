#pragma once

#include <QApplication>

namespace ui {

// Names the program, maps the windows' font family and sets the default font.
void setUpApplication(QApplication& app);

} // namespace ui
