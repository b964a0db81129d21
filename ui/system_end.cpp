#include "ui/system_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {

namespace {

int wakePipe[2] = {-1, -1};

// Only async-signal-safe calls here.
extern "C" void onEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(wakePipe[0], &byte, 1);
}

void closeAndEnd(QWidget& mainWindow) {
    mainWindow.close();
    // Windows opened from the menu would otherwise keep the program running.
    QCoreApplication::quit();
}

} // namespace

void closeOnSystemRequest(QWidget& mainWindow) {
    if (wakePipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakePipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(wakePipe[1], QSocketNotifier::Read, &mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, &mainWindow, [&mainWindow] {
        char drained[16];
        [[maybe_unused]] const auto got = read(wakePipe[1], drained, sizeof drained);
        closeAndEnd(mainWindow);
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
    // The desktop ends the login: save now, as the close box would, and let the login end.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &mainWindow,
                     [&mainWindow](QSessionManager&) { mainWindow.close(); });
}

} // namespace ui
