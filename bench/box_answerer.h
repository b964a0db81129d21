#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QMessageBox;

namespace bench {

struct SeenBox {
    std::string title;
    std::string text;
};

// A player who answers every message box with its default button as soon as it shows.
// It waits for the box's show event rather than polling, so it never wakes the thread itself.
class BoxAnswerer : public QObject {
  public:
    BoxAnswerer();
    ~BoxAnswerer() override;

    const std::vector<SeenBox>& seen() const { return seen_; }
    // The next box stays open for hold; onShown runs as it shows, beforeAnswer just before the
    // answer.
    void holdNext(std::chrono::milliseconds hold, std::function<void()> onShown,
                  std::function<void()> beforeAnswer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<SeenBox> seen_;
    std::chrono::milliseconds hold_{0};
    std::function<void()> onShown_;
    std::function<void()> beforeAnswer_;
};

} // namespace bench
