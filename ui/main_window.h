/*
 * Declares the window through which the duel rules see and drive the screen. The rules know it
 * only as a duel::FrontEnd, while Qt's events enter through the clocks, the buttons and the menu.
 * Construct it, call load(), then show it.
 */
#pragma once

#include "duel/game.h"
#include "ui/round_clock.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>

namespace ui {

class GameButton;
class frmAbout;
class frmData;
class frmKakusi;

// Form1, the game's main window: it holds the duel record, shows its display slots, carries
// the menu and binds every event to the rules.
class Form1 : public QMainWindow, public duel::FrontEnd {
    Q_OBJECT
  public:
    Form1(duel::Counters& ini, duel::RandomSource& random, std::string programFolder,
          SteadyNow now = steadyNow());
    ~Form1() override;

    // The start-up, run before the window is shown.
    void load();

    void setText(duel::Slot slot, const std::string& text) override;
    std::string text(duel::Slot slot) const override;
    duel::PictureShow showPicture(const std::string& path) override;
    std::int16_t messageBox(const std::string& text, const std::string& title,
                            duel::BoxButtons buttons) override;
    void setEnabled(duel::Button button, bool enabled) override;
    void setClock(duel::Clock clock, bool on) override;

    duel::Game& game() { return game_; }
    // Any clock other than Timer1 gives timer2_.
    RoundClock& clock(duel::Clock clock) {
        return clock == duel::Clock::Timer1 ? timer1_ : timer2_;
    }
    GameButton* cmdStart() const { return cmdStart_; }
    GameButton* cmdKiru() const { return cmdKiru_; }
    QLabel* imgSiai() const { return imgSiai_; }

  protected:
    void quit(int exitCode) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls(QWidget* canvas);
    void buildMenu();
    void cmdKiruPressed();
    void settleFocus();

    // Declared before the clocks, so it is destroyed after them: their handlers use it.
    duel::Game game_;
    std::string programFolder_;
    RoundClock timer1_;
    RoundClock timer2_;
    // The labels belong to the canvas as its children; the map only points to them.
    std::map<duel::Slot, QLabel*> slots_;
    QLabel* imgSiai_ = nullptr;
    GameButton* cmdStart_ = nullptr;
    GameButton* cmdKiru_ = nullptr;
    // The menu's windows. A QPointer turns null when its window is destroyed, so a closed and
    // deleted window leaves no dangling pointer for the next choice.
    QPointer<frmData> statsWindow_;
    QPointer<frmKakusi> noteWindow_;
    QPointer<frmAbout> aboutWindow_;
};

} // namespace ui
