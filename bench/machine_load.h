#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// The cores this process may run on.
int usableCores();

// The machine's one-minute load average, as /proc/loadavg gives it ("?" when it cannot be read):
// the bench shares the machine with whatever else runs.
std::string loadAverage();

// Threads that keep cores busy from construction to destruction.
class BusyThreads {
  public:
    explicit BusyThreads(int count);

  private:
    std::vector<std::jthread> threads_;
};

// Stalls the thread it lives on: every period, a timer on that thread busy-waits for the
// stall's length, as a window busy with other work would.
class ThreadStall : public QObject {
  public:
    ThreadStall(std::chrono::milliseconds stall, std::chrono::milliseconds period);

  private:
    QTimer timer_;
};

} // namespace bench
