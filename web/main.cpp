#include "web/form1.h"
#include "web/page.h"
#include "web/storage.h"

// The game in the page. The module's main never returns: it runs the page's events.
int main() {
    const std::string programFolder = "/setsuna/";
    web::page::attach();
    web::prepareProgramFolder(programFolder);
    web::Form1 form(programFolder);
    form.play();
}
