// The game's own start, step for step as its main program does it, plus the marker that tells
// the bench when the main window is on screen. The game itself takes no option for this.
#include "bench/shown_marker.h"
#include "duel/counters.h"
#include "duel/random_source.h"
#include "stats/ini.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    duel::Counters ini;
    duel::ClockSeededRandom random;
    ui::Form1 form(ini, random, stats::basyo());
    form.load();
    bench::announceWhenShown(form);
    form.show();
    return app.exec();
}
