#pragma once

#include "duel/front_end.h"
#include "duel/session.h"
#include "tests/support/fixed_random.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct Box {
    std::string text;
    std::string title;
    duel::BoxButtons buttons;
    std::map<duel::Slot, std::string> slotsShown; // what the window showed behind the box
};

// Thrown where the real window would end the process, so a test can check that nothing after
// the report ran.
struct ProgramEnded {
    int exitCode;
};

// Runs a call that must end the program; the exit code it ended with, or -1 when it did not end.
template <class Call> int endedBy(Call call) {
    try {
        call();
    } catch (const ProgramEnded& ended) {
        return ended.exitCode;
    }
    return -1;
}

// A recording window: keeps the slots' texts, the pictures shown, the boxes asked, and answers
// boxes from a script (when the script is empty: OK where the box has it, else No).
class FakeFrontEnd : public duel::FrontEnd {
  public:
    std::map<duel::Slot, std::string> texts;
    std::vector<std::string> pictures;                    // file names, in the order shown
    std::map<std::string, duel::PictureShow> brokenFiles; // file name -> how it fails
    std::vector<Box> boxes;
    std::deque<std::int16_t> answers;
    bool startEnabled = true;
    bool kiruEnabled = true;
    // "box:<title>", "picture:<file>", "window:<name>", "closed blocking windows", "end"
    std::vector<std::string> events;
    std::vector<std::vector<forms::ControlText>> statisticsShown;
    std::vector<duel::Button> focused; // every focusOn, in order
    // Runs inside each box, as the front end's events go on while a box is open.
    std::function<void()> whileBoxOpen;

    void setText(duel::Slot slot, const std::string& text) override { texts[slot] = text; }
    // What the window shows in the slot; "" before the core wrote it.
    std::string text(duel::Slot slot) const {
        const auto it = texts.find(slot);
        return it == texts.end() ? std::string() : it->second;
    }
    duel::PictureShow showPicture(const std::string& path) override;
    std::int16_t messageBox(const std::string& text, const std::string& title,
                            duel::BoxButtons buttons) override;
    void setEnabled(duel::Button button, bool enabled) override {
        (button == duel::Button::cmdStart ? startEnabled : kiruEnabled) = enabled;
    }
    void focusOn(duel::Button button) override { focused.push_back(button); }
    void showStatistics(const std::vector<forms::ControlText>& texts) override;
    void showInformation(forms::Information window) override;
    void closeBlockingWindows() override { events.push_back("closed blocking windows"); }
    std::string lastPicture() const { return pictures.empty() ? "" : pictures.back(); }
    std::vector<std::string> boxTitles() const;

  protected:
    void quit(int exitCode) override {
        events.push_back("end");
        throw ProgramEnded{exitCode};
    }
};

// A game on the fake window, started up as the main window does, with an empty load.
struct GameFixture {
    FakeFrontEnd ui;
    FixedRandom random;
    duel::Session session{ui, random};
    duel::Game& game = session.game();
    stats::Counters& ini = game.ini;
    bool countersLoaded = false;

    GameFixture();
    bool timer1() const { return game.clock(duel::Clock::Timer1).isOn(); }
    bool timer2() const { return game.clock(duel::Clock::Timer2).isOn(); }
    // Starts a round and runs n ticks of the first-round clock.
    void startAndTick(int ticks);
    void tickClash(int ticks);
    // Plays a first round with the given signal time and presses on the first tick that the
    // signal shows: a win at every streak below 1001.
    void win();
};

} // namespace testing_support
