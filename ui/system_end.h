#pragma once

#include <functional>

namespace ui {

class Form1;

// When the system asks the program to end (SIGTERM at a logout, shutdown or `kill`, SIGHUP from
// a closed terminal, SIGINT, or the desktop session's request to save its state), the core's
// system end runs: the step in progress finishes with its boxes answered unchanged, the close
// saves and the program ends. The signal handler only wakes the event loop; the end runs there.
void endOnSystemRequest(Form1& mainWindow);

// Qt ends the process with exit() when the connection to the X server breaks, from wherever its
// event loop runs, even inside a box, so the step that opened the box never goes on. While this
// lives, such an exit first runs `close` once: the core's end for a window that is gone (the
// step on show run again without it, then the save) and the lock's release, which need no
// display.
class CloseOnDisplayLoss {
  public:
    explicit CloseOnDisplayLoss(std::function<void()> close);
    ~CloseOnDisplayLoss();
    CloseOnDisplayLoss(const CloseOnDisplayLoss&) = delete;
    CloseOnDisplayLoss& operator=(const CloseOnDisplayLoss&) = delete;
};

} // namespace ui
