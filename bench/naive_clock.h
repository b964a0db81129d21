#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>

namespace bench {

// The floor the round clock replaces: a repeating timer at the tick period whose events are
// counted as ticks. After each event the count is held against the ticks due by the steady
// clock; a negative difference is ticks lost, a positive one ticks counted too early.
class NaiveClock : public QObject {
  public:
    NaiveClock();
    void start();
    void stop();

    std::int64_t ticks() const { return ticks_; }
    std::int64_t worstLost() const { return worstLost_; }
    std::int64_t worstExtra() const { return worstExtra_; }
    // The difference at the instant it stopped.
    std::int64_t finalError() const { return finalError_; }

  private:
    void count();
    std::int64_t error() const;

    QTimer timer_;
    std::chrono::steady_clock::time_point origin_{};
    std::int64_t ticks_ = 0;
    std::int64_t worstLost_ = 0;
    std::int64_t worstExtra_ = 0;
    std::int64_t finalError_ = 0;
};

} // namespace bench
