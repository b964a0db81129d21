#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct SeenBox {
    std::string text;
    std::string title;
    std::vector<std::string> buttons;
    bool hasIcon;
};

// Answers the real modal message boxes as a player would, from a script (OK, or the first
// button, when the script is empty), and records what each box showed. It acts on the box's show
// event, so it never wakes the thread itself and sees only the boxes shown while it exists.
class BoxResponder : public QObject {
  public:
    BoxResponder();
    ~BoxResponder() override;

    std::deque<std::int16_t> answers; // consumed one per box
    std::vector<SeenBox> seen;
    std::chrono::milliseconds think{0}; // how long each box stays open before the answer
    std::function<void()> onShown;      // runs as each box shows, once it is recorded
    std::function<void()> beforeAnswer; // runs just before the answer to each box shown from now

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace testing_support
