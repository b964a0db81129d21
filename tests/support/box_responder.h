#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace testing_support {

struct SeenBox {
    std::string text;
    std::string title;
    std::vector<std::string> buttons;
    bool hasIcon;
};

// Answers the real modal message boxes as a player would, from a script (OK, or Yes, when the
// script is empty), and records what each box showed.
class BoxResponder : public QObject {
  public:
    BoxResponder();
    std::deque<std::int16_t> answers;
    std::vector<SeenBox> seen;
    int thinkMs = 0; // how long a box stays open before the answer

  private:
    void answerOpenBox();
    QTimer poll_;
    QElapsedTimer open_;
    const QWidget* thinkingAbout_ = nullptr;
};

} // namespace testing_support
