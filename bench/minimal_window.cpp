// The reference for the start-up and memory figures: the least a Qt 6 Widgets program does to
// show a window. With --with-text the window holds one line of text, so the program also loads
// the font configuration and a font, as every window that shows text must.
#include "bench/shown_marker.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        new QLabel(QStringLiteral("text"), &window);
    }
    bench::announceWhenShown(window);
    window.show();
    return app.exec();
}
