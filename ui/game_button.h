#pragma once

#include "duel/press_instant.h"
#include "ui/steady_now.h"

#include <QPushButton>
#include <optional>

namespace ui {

// A push button that answers Enter as it answers Space, but only while it has the focus: down
// on the key's press, up on its release. A main window's buttons otherwise ignore Enter. Its
// focus frame shows whenever it has the focus, not only after a Tab: a player who plays with
// Space or Enter must see which button they act on.
class GameButton : public QPushButton {
  public:
    GameButton(QWidget* parent, SteadyNow now);

    // Read in its pressed or clicked handler: the instant of the press. On the way down, the
    // steady clock as the input reached the button, before Qt drew the button down (Qt stamps its
    // input on the window system's clock, which is not the steady one); otherwise (a click's
    // release, a press no input made) the clock read now.
    duel::Press press() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Handles an input that may press the button with the clock read as it reached it.
    template <class Handler> void reached(Handler handle);

    SteadyNow now_;
    std::optional<duel::Instant> reached_;
};

} // namespace ui
