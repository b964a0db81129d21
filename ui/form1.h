#pragma once

#include "duel/session.h"
#include "ui/steady_now.h"
#include "ui/wake_timer.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <string>

namespace ui {

class GameButton;

// Form1, the game's main window: it renders the main window's table, shows the display slots,
// and turns its events into the core's calls. The order of events and the clocks live in the
// core; this window keeps only a one-shot wake-up at the instant the core asks for.
class Form1 : public QMainWindow, public duel::FrontEnd {
    Q_OBJECT
  public:
    explicit Form1(std::string programFolder, SteadyNow now = steadyNow());
    // Draws the signal times from random, as tests do.
    Form1(duel::RandomSource& random, std::string programFolder, SteadyNow now = steadyNow());
    ~Form1() override;

    // The start-up, run before the window is shown.
    void load();

    void setText(duel::Slot slot, const std::string& text) override;
    duel::PictureShow showPicture(const std::string& path) override;
    std::int16_t messageBox(const std::string& text, const std::string& title,
                            duel::BoxButtons buttons) override;
    void setEnabled(duel::Button button, bool enabled) override;
    void focusOn(duel::Button button) override;
    void showStatistics(const std::vector<forms::ControlText>& texts) override;
    void showInformation(forms::Information window) override;
    void closeBlockingWindows() override;

    duel::Session& session() { return session_; }
    const duel::RoundClock& clock(duel::Clock clock) const { return session_.game().clock(clock); }
    // The wake-up as the timer delivers it: runs the ticks due by now.
    void wakeUp();
    GameButton* cmdStart() const { return button(duel::Button::cmdStart); }
    GameButton* cmdKiru() const { return button(duel::Button::cmdKiru); }
    QLabel* imgSiai() const { return imgSiai_; }

  protected:
    void quit(int exitCode) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Form1(duel::RandomSource* random, std::string programFolder, SteadyNow now);
    void buildControls(QWidget* canvas);
    void buildMenu();
    void listen(GameButton* button, const forms::Control& control);
    void arm(duel::Wake wake);
    GameButton* button(duel::Button button) const;

    duel::Session session_;
    std::string programFolder_;
    SteadyNow now_;
    WakeTimer wake_;
    std::map<duel::Slot, QLabel*> slots_;
    QLabel* imgSiai_ = nullptr;
    std::array<GameButton*, 2> buttons_{};              // by duel::Button
    std::map<forms::FormId, QPointer<QWidget>> opened_; // the windows open beside this one
};

} // namespace ui
