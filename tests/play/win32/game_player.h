#pragma once

#include "duel/test_clock.h"
#include "tests/play/script.h"
#include "tests/play/win32/screen.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <windows.h>

namespace play {

// Where the driver finds the built game and puts its own files.
struct Files {
    std::filesystem::path programFolder; // setsuna.exe, its test build in test-clock/, the pictures
    std::filesystem::path startingDataIni;
    std::filesystem::path builtInPicture; // the picture compiled into setsuna.exe, as a file
    std::filesystem::path workFolder;     // a game folder per scenario goes here
    std::filesystem::path screenshots;
};

// Plays a scenario against the real setsuna.exe, started in a game folder of its own, as a
// player at the keyboard and mouse would: input through the system's queue, everything checked
// by what the game's windows show. The game is the program's test build, whose clock is the
// driver's (duel::TestClock): it stands still but when the driver moves it, so presses never race
// the machine. The driver makes the save fail by holding Data.ini open, sends the session's end to
// the main window as Windows does (WM_QUERYENDSESSION, then WM_ENDSESSION), and starts a second
// copy with the game's window minimized.
class GamePlayer {
  public:
    GamePlayer(const Scenario& scenario, const Files& files);
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    // Plays every step; gives the first failure, or none.
    std::optional<std::string> play();

  private:
    struct Lack {
        std::string why;
        bool final = false;
    };

    void prepareFolder();
    std::optional<std::string> start();
    std::optional<std::string> act(const Step& step);
    std::optional<POINT> placeToClick(const Step& step);
    bool hasComeToRest(HWND window);
    std::optional<std::string> menu(const std::string& entry);
    bool openMenuBar(char mnemonic);
    bool menusOpen(std::size_t count, std::chrono::milliseconds limit) const;
    bool inMenuMode() const;
    std::optional<std::string> waitForSignal();
    bool signalShown();
    std::optional<std::string> stall(std::chrono::milliseconds duration);
    std::optional<std::string> answerOpenBox(std::int16_t answer);
    std::optional<std::string> refuseSave(const std::string& refusal);
    std::optional<std::string> endBySystem();
    std::optional<std::string> startAgain();
    std::optional<Lack> foremostLacks();
    bool gameHasTheKeyboard();
    std::optional<Lack> lacks(const Step& step);
    std::optional<Lack> boxLacks(const Step& step);
    std::optional<Lack> pictureLacks(const std::string& file);
    std::optional<Lack> rowsLack(const Step& step);
    HWND mainWindow() const;
    std::optional<RECT> pictureArea() const;
    std::optional<Pixels> pictureShown();
    const Pixels& pictureOf(const std::string& file);
    bool hasEnded() const;

    const Scenario& scenario_;
    const Files& files_;
    std::filesystem::path folder_;
    duel::TestClock clock_;
    std::string dataIniBefore_;
    PROCESS_INFORMATION game_{};
    PROCESS_INFORMATION secondCopy_{};
    HANDLE heldDataIni_ = INVALID_HANDLE_VALUE; // open, shared with nobody, while the save fails
    HWND answered_ = nullptr;
    std::pair<HWND, HWND> keyboard_{}; // the window and the control with the keyboard
    std::chrono::steady_clock::time_point keyboardSince_{};
    std::map<HWND, std::pair<RECT, std::chrono::steady_clock::time_point>> resting_;
    std::map<std::string, Pixels> pictures_;
};

} // namespace play
