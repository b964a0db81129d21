#include "tests/play/game_folder.h"
#include "tests/play/script.h"
#include "tests/play/ui/qt_player.h"
#include "tests/support/program_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using play::Act;
using play::Scenario;

// A scenario that ends the program plays in a child process. The child runs this test again
// from its start, so the parent names its game folder here for the child to play in, and
// afterwards reads what the game left there.
constexpr const char* sharedFolder = "SETSUNA_PLAY_FOLDER";

struct GameFolder {
    std::optional<testing_support::ProgramFolder> own;
    std::string folder;
    std::string dataIniBefore;

    explicit GameFolder(const Scenario& scenario) {
        if (const char* shared = std::getenv(sharedFolder)) {
            folder = shared;
        } else {
            own.emplace();
            folder = own->folder();
            play::applySetup(own->fileSystemPath(""), scenario.setup);
        }
        dataIniBefore = play::readFile(std::filesystem::u8path(folder + "Data.ini"));
    }
};

// Plays the scenario to its end, in this process or, where it ends the program, in a child.
void playToTheEnd(const Scenario& scenario, play::QtPlayer::Start how) {
    GameFolder game(scenario);
    const auto end = std::find_if(scenario.steps.begin(), scenario.steps.end(),
                                  [](const play::Step& step) { return step.act == Act::ended; });
    const auto untilTheEnd = static_cast<std::size_t>(end - scenario.steps.begin());
    if (end == scenario.steps.end()) {
        play::QtPlayer player(scenario, game.folder, game.dataIniBefore, how);
        const std::optional<std::string> failure = player.play(untilTheEnd);
        EXPECT_FALSE(failure) << *failure;
        return;
    }
    setenv(sharedFolder, game.folder.c_str(), 1);
    EXPECT_EXIT(
        {
            play::QtPlayer player(scenario, game.folder, game.dataIniBefore, how);
            const std::optional<std::string> failure = player.play(untilTheEnd);
            std::fprintf(stderr, "%s\n", failure ? failure->c_str() : "the game did not end");
            std::fflush(stderr);
            std::_Exit(99);
        },
        testing::ExitedWithCode(end->exitCode), "");
    unsetenv(sharedFolder);
    for (auto after = end + 1; after != scenario.steps.end(); ++after) {
        const auto mismatch = play::dataIniMismatch(
            *after, play::readFile(std::filesystem::u8path(game.folder + "Data.ini")),
            game.dataIniBefore);
        EXPECT_FALSE(mismatch) << scenario.name << ", after the end: " << *mismatch;
    }
}

std::string scenarioName(const testing::TestParamInfo<std::size_t>& info) {
    return play::scenarios()[info.param].name;
}

// On a window the driver makes, with the driver's random draw.
class PlayedOnTheQtWindow : public testing::TestWithParam<std::size_t> {};

TEST_P(PlayedOnTheQtWindow, plays_as_the_script_says) {
    if (const auto reason =
            play::leftOutBy(play::scenarios()[GetParam()], play::driver::qtWindow)) {
        GTEST_SKIP() << *reason;
    }
    playToTheEnd(play::scenarios()[GetParam()], play::QtPlayer::Start::window);
}

INSTANTIATE_TEST_SUITE_P(play, PlayedOnTheQtWindow,
                         testing::Range<std::size_t>(0, play::scenarios().size()), scenarioName);

// Through the program's own start and ends, as the player starts it.
class PlayedThroughTheProgram : public testing::TestWithParam<std::size_t> {};

TEST_P(PlayedThroughTheProgram, plays_as_the_script_says) {
    if (const auto reason =
            play::leftOutBy(play::scenarios()[GetParam()], play::driver::qtProgram)) {
        GTEST_SKIP() << *reason;
    }
    playToTheEnd(play::scenarios()[GetParam()], play::QtPlayer::Start::program);
}

INSTANTIATE_TEST_SUITE_P(play, PlayedThroughTheProgram,
                         testing::Range<std::size_t>(0, play::scenarios().size()), scenarioName);

} // namespace
