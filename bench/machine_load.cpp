/*
 * Reports how much processor the bench may use and how busy the machine is, and puts load on it on
 * purpose: spinning threads occupy cores, while a busy-waiting timer slot blocks one thread's
 * event loop.
 */
#include "bench/machine_load.h"

#include <atomic>
#include <fstream>
#include <sched.h>

namespace bench {

int usableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return CPU_COUNT(&set);
    }
    // Reached when the affinity mask cannot be read; hardware_concurrency() may return 0, hence
    // the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string oneMinute;
    return file >> oneMinute ? oneMinute : "?";
}

BusyThreads::BusyThreads(int count) {
    for (int i = 0; i < count; ++i) {
        // Each jthread's destructor requests the stop and joins, so the class needs no destructor.
        threads_.emplace_back([](std::stop_token stop) {
            std::atomic<unsigned> work = 0;
            while (!stop.stop_requested()) {
                work.fetch_add(1, std::memory_order_relaxed);
            }
        });
    }
}

ThreadStall::ThreadStall(std::chrono::milliseconds stall, std::chrono::milliseconds period) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [stall] {
        const auto until = std::chrono::steady_clock::now() + stall;
        while (std::chrono::steady_clock::now() < until) {
        }
    });
    timer_.start(period);
}

} // namespace bench
