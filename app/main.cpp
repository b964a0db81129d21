/*
 * Sets up the Qt application, loads the window before showing it and returns the event loop's exit
 * code.
 */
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
    form.show();
    return app.exec();
}
