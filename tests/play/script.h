#pragma once

// The play script: scenarios played through a front end's real windows, each a list of what the
// player does and what must follow. It is written once and run by every front end's own driver
// (tests/play/<front end>/), so the front ends are held to the same behaviour. It names windows
// by their captions, controls by their names in the window tables (forms/), menu entries by
// theirs, and a box's buttons by the answers they give; it knows nothing of a toolkit or of how a
// front end keeps its texts.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace play {

enum class Key { space, enter, escape };

enum class Act {
    // What the player does.
    keyDown,       // key goes down, to whatever has the keyboard, and stays down
    keyUp,         // key comes back up
    click,         // control, in window (the main window when empty), clicked with the mouse
    mouseDown,     // control of the main window: the mouse button goes down on it and stays down
    mouseUp,       // the mouse button comes back up
    menu,          // entry chosen from the keyboard: Alt and the menu's mnemonic, then each
                   // entry's mnemonic (arrow keys to an entry that has none)
    waitForSignal, // until the running round's signal picture shows
    stall,         // the machine is busy for `duration`: time passes and no event is handled
    ticksPass,     // the game's clock moves on by `count` of its ticks and the player waits: a
                   // press after it comes exactly so many ticks later (drivers that hold the clock)
    closeMain,     // the main window's close box
    answerBox,     // the box left open is answered with the button `answer`
    refuseSave,    // from now on Data.ini cannot be written, for the reason `text` names
    allowSave,     // Data.ini can be written again
    systemEnd,     // the system ends the game: the session's end, or its signal
    secondStart,   // the game's window is put behind another or minimized, and the game is
                   // started again in its folder; that start must end of itself
    // What must follow. A driver waits a little for each before it calls it missing.
    box,      // a message box is up with title, text and buttons (left to right); the player
              // answers with the button `answer`, or with `key` where `byKey` is set; with
              // neither (answer 0) the box is left open
    picture,  // the main window shows the picture file `text`; the built-in picture when empty
    label,    // control in window (the main window when empty) shows `text`
    focus,    // the main window's control has the keyboard
    enabled,  // the main window's control takes input or not (`on`)
    window,   // a window with the caption `window` is open or not (`on`)
    foremost, // the main window is in front of every other window, and has the keyboard
    rows,     // the statistics window's rows: each value beside its caption, on the same line
    dataIni,  // Data.ini holds these values (after the close or the end)
    dataIniUnchanged, // Data.ini holds exactly the bytes it held before the game started
    ended,            // the program has ended with `exitCode`
};

// Whether the step is something the player does, not something that must follow.
bool isAction(Act act);
// Whether what the player does goes to the window that has the keyboard.
bool needsTheKeyboard(Act act);

struct Step {
    Act act;
    Key key = Key::space;
    std::string window{};
    std::string control{};
    std::string text{};
    std::string title{};
    std::vector<std::int16_t> buttons{};
    std::int16_t answer = 0;
    bool byKey = false;
    bool on = true;
    std::vector<std::pair<std::string, std::string>> pairs{}; // rows, or Data.ini's keys
    int exitCode = 0;
    std::chrono::milliseconds duration{0};
    int count = 0;
};

// The failures refuseSave names, each one a driver arranges its own way.
inline constexpr const char* readOnlyDataIni = "readOnlyDataIni"; // the file is read-only
inline constexpr const char* dataIniInUse = "dataIniInUse";       // another program holds it open
inline constexpr const char* storageFull = "storageFull";         // no room for what is written

// The game folder a scenario starts in: the six pictures and the starting Data.ini, changed so.
struct Setup {
    std::string dataIni{};                 // Data.ini's bytes; the starting file when empty
    std::vector<std::string> missing{};    // pictures left out
    std::vector<std::string> unreadable{}; // pictures that are there but hold no picture
};

struct Scenario {
    std::string name{};
    Setup setup{};
    std::vector<Step> steps{};
    // The drivers that cannot play the scenario, each with the reason and where the behaviour is
    // tested instead: {driver, reason}.
    std::vector<std::pair<std::string, std::string>> leftOut{};
};

const std::vector<Scenario>& scenarios();

// The drivers, by the names leftOut uses.
namespace driver {
inline constexpr const char* qtWindow = "qt window";   // a window the Qt driver makes
inline constexpr const char* qtProgram = "qt program"; // the Qt program's own start
inline constexpr const char* windows = "windows";
inline constexpr const char* web = "web";
} // namespace driver

// Why the driver leaves the scenario out; none when it plays it.
std::optional<std::string> leftOutBy(const Scenario& scenario, std::string_view driver);

// A step in words, for a driver's report of where a scenario failed.
std::string describe(const Step& step);

} // namespace play
