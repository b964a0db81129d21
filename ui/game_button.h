#pragma once

#include <QPushButton>

namespace ui {

// A push button that answers Enter as it answers Space, but only while it has the focus: down
// on the key's press, up on its release. A main window's buttons otherwise ignore Enter. Its
// focus frame shows whenever it has the focus, not only after a Tab: a player who plays with
// Space or Enter must see which button they act on.
class GameButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
