#include "web/form1.h"
#include "web/page.h"
#include "web/storage.h"

#include <cstdio>
#include <string>

// The game in the page, started by it with the program folder and the folder in it that the
// browser's storage keeps (site/life.js names them). The module's main never returns: it runs the
// page's events.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: setsuna PROGRAM_FOLDER/ STORED_FOLDER/\n", stderr);
        return 2;
    }
    const std::string programFolder = argv[1];
    web::page::attach();
    web::prepareProgramFolder(programFolder, argv[2]);
    web::Form1 form(programFolder);
    form.play();
}
