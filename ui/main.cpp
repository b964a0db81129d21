/*
 * Makes the Qt application and exits with what playGame returns.
 */
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return ui::playGame(app, ui::programFolder());
}
