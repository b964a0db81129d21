// The game's own start, through the same function as its main program, plus the marker that
// tells the bench when the main window is on screen. The game itself takes no option for this.
#include "bench/shown_marker.h"
#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return ui::playGame(app, ui::programFolder(),
                        [](ui::Form1& form) { bench::announceWhenShown(form); });
}
