#pragma once

#include <QWidget>

namespace ui {

// When the system asks the program to end (SIGTERM at a logout, shutdown or `kill`, SIGHUP from
// a closed terminal, SIGINT, or the desktop session's request to save its state), the main window
// is closed as by its close box, so its save runs, and then the program ends. The signal handler
// only wakes the event loop; the close runs there.
void closeOnSystemRequest(QWidget& mainWindow);

} // namespace ui
