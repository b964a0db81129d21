#pragma once

#include <QWidget>

namespace ui {

// The story (forms::form2): two paragraphs of fixed text. It blocks every other window of the
// program while it is open.
class Form2 : public QWidget {
    Q_OBJECT

  public:
    explicit Form2(QWidget* parent = nullptr);
};

// Opens the story application-modally and returns once it has closed; the window is gone then.
void showStory(QWidget* parent);

} // namespace ui
