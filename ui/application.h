#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace ui {

class Form1;

// Names the program, maps the windows' font family and sets the default font.
void setUpApplication(QApplication& app);

// The folder that holds the program, in the file system's own bytes, with a trailing separator.
std::string programFolder();

// The game as the program runs it in its folder: the main window loaded, shown and played until
// the program ends. beforeShow sees the loaded window just before it is shown.
int playGame(QApplication& app, const std::string& folder,
             const std::function<void(Form1&)>& beforeShow = {});

} // namespace ui
