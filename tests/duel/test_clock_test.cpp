#include "duel/test_clock.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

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
    folder.write("clock", "");
    EXPECT_EQ(clock.now(), 3600000ms);
    folder.write("clock", "3604427");
    EXPECT_EQ(clock.now(), 3604427ms);
}

TEST(test_clock, writes_the_signal_instant_beside_it_and_nothing_once_none_is_awaited) {
    TempFolder folder;
    duel::TestClock clock(folder.fileSystemPath("clock"));
    clock.traceSignalDue(3601705ms);
    EXPECT_EQ(folder.read("clock.signal"), "3601705");
    clock.traceSignalDue(std::nullopt);
    EXPECT_EQ(folder.read("clock.signal"), "");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"clock.signal"})) << "no part file left";
}

} // namespace
