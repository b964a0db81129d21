/*
 * Checks a clock whose time is the number of milliseconds last written to a file. Two clocks built
 * on one path share nothing but the files there: set on one moves now on the other, and a signal
 * instant travels back through a second file beside the first. A reader keeps its last good
 * reading while the file is missing or empty.
 */
#include "duel/test_clock.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using testing_support::TempFolder;

namespace {

using namespace std::chrono_literals;

TEST(test_clock, stands_at_the_instant_written_last_and_keeps_it_while_the_file_is_replaced) {
    TempFolder folder;
    duel::TestClock clock(folder.fileSystemPath("clock"));
    EXPECT_EQ(clock.now(), 0ms) << "no file yet";
    folder.write("clock", "3600000\n");
    EXPECT_EQ(clock.now(), 3600000ms);
    EXPECT_EQ(clock.now(), 3600000ms) << "it stands until the test moves it";
    folder.remove("clock");
    EXPECT_EQ(clock.now(), 3600000ms);
    // An empty file must not read as 0, which would throw the clock back from 3600000 ms.
    folder.write("clock", "");
    EXPECT_EQ(clock.now(), 3600000ms);
    // The number counts without a line end too.
    folder.write("clock", "3604427");
    EXPECT_EQ(clock.now(), 3604427ms);
}

// The game and the test each hold a clock on the same file.
TEST(test_clock, the_test_moves_the_game_and_reads_back_the_signal_instant_the_game_wrote) {
    TempFolder folder;
    duel::TestClock game(folder.fileSystemPath("clock"));
    duel::TestClock test(folder.fileSystemPath("clock"));
    EXPECT_FALSE(test.signalDue());
    test.set(3600000ms);
    EXPECT_EQ(game.now(), 3600000ms);
    game.traceSignalDue(3601705ms);
    EXPECT_EQ(test.signalDue(), 3601705ms);
    test.set(3601732ms);
    EXPECT_EQ(game.now(), 3601732ms);
    game.traceSignalDue(std::nullopt);
    EXPECT_FALSE(test.signalDue()) << "no signal is awaited";
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"clock", "clock.signal"}))
        << "no part file left";
}

// Windows refuses to replace a file that is open for reading: a move made while the game reads
// the clock must still reach it.
TEST(test_clock, a_move_made_while_the_other_side_reads_the_file_still_takes) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page's core tests run without threads, and the page reads no clock file";
#endif
    TempFolder folder;
    duel::TestClock test(folder.fileSystemPath("clock"));
    test.set(3600000ms);
    std::promise<void> opened;
    std::thread game([&] {
        std::ifstream reading(folder.fileSystemPath("clock"));
        // Set only once the stream is open, so the move below starts while the file is held, for
        // about 100 ms more.
        opened.set_value();
        std::this_thread::sleep_for(100ms);
    });
    opened.get_future().wait();
    test.set(3601732ms);
    game.join();
    // A fresh clock has no earlier reading to fall back on, so 3601732 can only come from the
    // file.
    EXPECT_EQ(duel::TestClock(folder.fileSystemPath("clock")).now(), 3601732ms);
}

} // namespace
