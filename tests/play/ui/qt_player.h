#pragma once

#include "duel/test_clock.h"
#include "tests/play/script.h"
#include "tests/support/fixed_random.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Form1;
}

namespace play {

// Plays a scenario through the real Qt main window, in this process: a window the driver makes,
// or the program's own start (ui::playGame), with its single-copy guard, its ends on the
// system's request and at the display's loss, its exit. The driver holds the window's steady
// clock (the program's through duel::TestClock, linked in as the program's test build links it):
// waiting for the signal moves the clock there at once, and then takes only the one wake-up that
// the window's own timer delivers.
//
// Data.ini refuses the save as a read-only file: made immutable where this runs as root, whom
// no file mode stops. A second start runs a copy of the built program placed in the game folder
// (SETSUNA_PROGRAM names it).
//
// Steps run from the event loop, one a turn, and every turn asks for the next before its step
// acts: a step that opens a modal box or window is followed by the next step inside that
// window's own loop, as a player answers it.
class QtPlayer : public QObject {
  public:
    // programFolder ends with a separator; dataIniBefore is what its Data.ini held at the start.
    enum class Start { window, program };
    QtPlayer(const Scenario& scenario, std::string programFolder, std::string dataIniBefore,
             Start how = Start::window);
    ~QtPlayer() override;

    // Starts the game and plays the first `count` steps; gives the first failure, or none.
    std::optional<std::string> play(std::size_t count);

  private:
    // What the window lacks against an expected step: not yet there, or wrong for good.
    struct Lack {
        std::string why;
        bool final = false;
    };

    void turn();
    void finish();
    void start();
    void attach(ui::Form1& form);
    void moveClock(std::chrono::nanoseconds to);
    void giveTheKeyboardBack();
    void act(const Step& step);
    void menu(const std::string& entry);
    void moveToTheSignal();
    void moveClockOn(std::chrono::nanoseconds by);
    void answerOpenBox(std::int16_t answer);
    void refuseSave(bool refused);
    void endBySystem();
    void startAgain();
    std::optional<Lack> secondStartLacks();
    // None once the step has come true; a box that has come true is answered.
    std::optional<Lack> lacks(const Step& step);
    std::optional<Lack> boxLacks(const Step& step);
    std::optional<Lack> pictureLacks(const std::string& file) const;
    std::optional<Lack> rowsLack(const Step& step) const;
    void fail(const std::string& why);
    void unwind();

    const Scenario& scenario_;
    std::string programFolder_;
    std::string dataIniBefore_;
    testing_support::FixedRandom random_;
    std::chrono::nanoseconds now_{std::chrono::seconds(10)};
    Start how_;
    std::unique_ptr<ui::Form1> ownForm_;
    ui::Form1* form_ = nullptr;
    std::optional<duel::TestClock> programClock_;
    std::size_t next_ = 0;    // the step to come
    std::size_t current_ = 0; // the step last begun, for the report
    std::size_t count_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool unwinding_ = false;
    std::optional<std::string> failure_;
    QEventLoop* loop_ = nullptr; // the test's own loop, which ends with the scenario
    QElapsedTimer sinceStart_;
    QElapsedTimer onThisStep_;
    std::optional<std::chrono::nanoseconds> awaitedWake_;
    std::chrono::nanoseconds lastWake_{-1};
    QPointer<QMessageBox> answered_;
    QPointer<QWidget> mouseHeld_;
    bool saveRefused_ = false;
    std::unique_ptr<QWidget> otherWindow_; // another program's, brought in front of the game
    std::unique_ptr<QProcess> secondCopy_;
};

} // namespace play
