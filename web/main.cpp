#include "duel/random_source.h"
#include "stats/counters.h"
#include "web/main_window.h"
#include "web/page.h"
#include "web/storage.h"

// The game in the page. The module's main never returns: it runs the page's events.
int main() {
    const std::string programFolder = "/setsuna/";
    web::page::attach();
    web::prepareProgramFolder(programFolder);
    stats::Counters ini;
    duel::ClockSeededRandom random;
    web::Form1 form(ini, random, programFolder);
    form.play();
}
