#pragma once

#include <QObject>

namespace bench {

// Counts the wake-ups of the main window's one-shot wake timer from outside, whether or not
// they find a clock on: every activation of a socket notifier that watches a timerfd. The
// window's timer holds the only timerfd of the bench's process.
class WakeTimerCount : public QObject {
  public:
    WakeTimerCount();
    ~WakeTimerCount() override;

    long wakeUps() const { return wakeUps_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    long wakeUps_ = 0;
};

} // namespace bench
