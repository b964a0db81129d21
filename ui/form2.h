#pragma once

#include <QWidget>

namespace ui {

// The story (forms::form2): two paragraphs of fixed text. As its table says, it blocks every
// other window of the program while it is open.
class Form2 : public QWidget {
    Q_OBJECT

  public:
    explicit Form2(QWidget* parent = nullptr);
};

} // namespace ui
