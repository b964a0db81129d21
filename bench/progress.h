#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace bench {

// The progress line on stderr. On a terminal a thread of its own redraws it, so the thread
// under measurement never wakes for it; elsewhere (CI logs) each phase prints one plain line.
class Progress {
  public:
    explicit Progress(int phases);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void begin(const std::string& phase, std::chrono::seconds expected);

  private:
    void redraw(std::stop_token stop);
    std::string line() const;

    const int phases_;
    const bool terminal_;
    int current_ = 0;
    std::string phase_;
    std::chrono::seconds expected_{};
    std::chrono::steady_clock::time_point started_{};
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;
};

} // namespace bench
