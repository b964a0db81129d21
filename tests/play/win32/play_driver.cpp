#include "tests/play/script.h"
#include "tests/play/win32/game_player.h"
#include "tests/play/win32/game_windows.h"

#include <cstdio>
#include <windows.h>

// Plays every scenario of the play script against the test build of setsuna.exe, one game folder
// and one game each, and prints how each went. The driver holds and moves the game's clock, so
// the long runs of wins take no real time in waiting, and a stall stops the game's threads.
// Usage: play_driver PROGRAM_FOLDER STARTING_DATA_INI BUILT_IN_PICTURE WORK_FOLDER SCREENSHOTS
//        [SCENARIO]
// A scenario's name plays that one alone.
int wmain(int argc, wchar_t** argv) {
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: play_driver PROGRAM_FOLDER STARTING_DATA_INI "
                             "BUILT_IN_PICTURE WORK_FOLDER SCREENSHOTS [SCENARIO]\n");
        return 2;
    }
    const std::wstring only = argc == 7 ? argv[6] : L"";
    const play::Files files{argv[1], argv[2], argv[3], argv[4], argv[5]};
    std::filesystem::create_directories(files.screenshots);
    int failed = 0;
    for (const play::Scenario& scenario : play::scenarios()) {
        if (!only.empty() && play::wide(scenario.name) != only) {
            continue;
        }
        if (const auto reason = play::leftOutBy(scenario, play::driver::windows)) {
            std::printf("left out (%s): %s\n", reason->c_str(), scenario.name.c_str());
            continue;
        }
        const std::optional<std::string> failure = play::GamePlayer(scenario, files).play();
        if (failure) {
            ++failed;
            std::printf("FAILED: %s\n", failure->c_str());
        } else {
            std::printf("played: %s\n", scenario.name.c_str());
        }
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
