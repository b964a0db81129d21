/*
 * Leads outside requests to end into the main window's session. A signal handler writes a byte
 * into a socket pair, a notifier on its other end wakes the event loop, and systemEnds runs there;
 * a desktop session's request reaches it through a Qt signal.
 */
#include "ui/system_end.h"

#include "ui/form1.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace ui {

namespace {

// The handler writes to [0] and the notifier reads [1]; -1 means not created yet.
int wakePipe[2] = {-1, -1};

// Only async-signal-safe calls here.
extern "C" void onEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(wakePipe[0], &byte, 1);
}

std::function<void()>& closeAtExit() {
    static std::function<void()> close;
    return close;
}

extern "C" void runCloseAtExit() {
    if (const std::function<void()> close = std::exchange(closeAtExit(), nullptr)) {
        close();
    }
}

} // namespace

void endOnSystemRequest(Form1& mainWindow) {
    if (wakePipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakePipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(wakePipe[1], QSocketNotifier::Read, &mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, &mainWindow, [&mainWindow] {
        char drained[16];
        // One read takes up to 16 queued bytes, so three signals in quick succession can lead to
        // one systemEnds call.
        [[maybe_unused]] const auto got = read(wakePipe[1], drained, sizeof drained);
        mainWindow.session().systemEnds();
    });
    // Installed only once the socket pair exists, since the handler writes to it.
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &mainWindow,
                     [&mainWindow](QSessionManager&) { mainWindow.session().systemEnds(); });
}

CloseOnDisplayLoss::CloseOnDisplayLoss(std::function<void()> close) {
    static const bool registered = std::atexit(runCloseAtExit) == 0;
    if (registered) {
        closeAtExit() = std::move(close);
    }
}

CloseOnDisplayLoss::~CloseOnDisplayLoss() {
    closeAtExit() = nullptr;
}

} // namespace ui
