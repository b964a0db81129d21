#include "duel/session.h"
#include "stats/ini.h"
#include "stats/store.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using duel::Slot;
using testing_support::endedBy;
using testing_support::FakeFrontEnd;
using testing_support::FixedRandom;
using testing_support::ProgramEnded;

namespace {

using namespace std::chrono_literals;
constexpr duel::Instant t0 = 5ms;

std::string dataIni(const std::vector<std::string>& values) {
    const char* keys[] = {"saikouti",     "asondakazu",   "jyuukazu",   "nijyuukazu",
                          "sanjyuukazu",  "yonjyuukazu",  "gojyuukazu", "rokujyuukazu",
                          "nanajyuukazu", "hatijyuukazu", "kujyuukazu", "hyakukazu",
                          "sikirikazu"};
    std::string file = "[Data]\r\n";
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        file += std::string(keys[i]) + "=" + values[i] + "\r\n";
    }
    return file;
}

const std::vector<std::string> stored = {"31", "7", "3", "2", "1", "0", "0",
                                         "0",  "0", "0", "0", "0", "12"};

// A main window on the fake front end whose program folder is a fresh temporary folder.
struct StoreFixture {
    testing_support::TempFolder folder;
    FakeFrontEnd ui;
    FixedRandom random;
    duel::Session session{ui, random};
    duel::Game& game = session.game();
    stats::Counters& ini = game.ini;

    StoreFixture() {
        for (int i = 0; i < 10; ++i) {
            ui.texts[duel::kazuSlot(i)] = "kazu";
        }
        ui.texts[Slot::lblSikirikazu] = "Label5";
        ui.texts[Slot::lblAsondakazu] = "Label5";
        ui.texts[Slot::lblSyougou] = "素浪人";
    }
    void start() { session.load(folder.folder()); }
};

TEST(statistics, load_fills_the_counters_and_their_slots) {
    StoreFixture f;
    f.folder.write("Data.ini", dataIni(stored));
    f.start();
    EXPECT_EQ(f.ini.saikouti, 31);
    EXPECT_EQ(f.ini.kazu[2], 1);
    EXPECT_EQ(f.ui.text(Slot::lblMax), "31");
    EXPECT_EQ(f.ui.text(Slot::lblAsondakazu), "7");
    EXPECT_EQ(f.ui.text(duel::kazuSlot(0)), "3");
    EXPECT_EQ(f.ui.text(duel::kazuSlot(9)), "0");
    EXPECT_EQ(f.ui.text(Slot::lblSikirikazu), "12");
    EXPECT_TRUE(f.ui.boxes.empty());
    EXPECT_EQ(duel::loadRefusal(f.folder.folder()), std::nullopt);
}

TEST(statistics, a_damaged_or_missing_file_stops_the_start_and_writes_nothing) {
    std::vector<std::string> badValue = stored;
    badValue[5] = "12a";
    std::vector<std::string> outOfRange = stored;
    outOfRange[12] = "32768";
    std::vector<std::string> empty = stored;
    empty[0] = "";
    const std::pair<const char*, std::optional<std::string>> files[] = {
        {"no file", std::nullopt},
        {"stray letter", dataIni(badValue)},
        {"out of range", dataIni(outOfRange)},
        {"empty value", dataIni(empty)},
        {"missing key", "[Data]\r\nsaikouti=1\r\n"},
        {"other section", "[Date]\r\nsaikouti=1\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        StoreFixture f;
        if (bytes) {
            f.folder.write("Data.ini", *bytes);
        }
        // The check of a file before it is kept (the page's import) is the load's own.
        const std::optional<duel::Report> refused = duel::loadRefusal(f.folder.folder());
        EXPECT_THROW(f.start(), ProgramEnded);
        ASSERT_EQ(f.ui.boxes.size(), 1u);
        EXPECT_EQ(f.ui.boxes[0].text, "Data.iniファイルが同じフォルダの中に無い、もしくは内容が"
                                      "不適当に変更されている恐れがあります。");
        EXPECT_EQ(f.ui.boxes[0].title, "エラー");
        ASSERT_TRUE(refused);
        EXPECT_EQ(
            std::pair(refused->text, refused->title),
            std::pair(std::string_view(f.ui.boxes[0].text), std::string_view(f.ui.boxes[0].title)));
        EXPECT_EQ(f.folder.read("Data.ini"), bytes.value_or(""));
    }
}

TEST(statistics, a_start_and_a_close_write_the_same_values_with_one_more_play) {
    StoreFixture f;
    f.folder.write("Data.ini", dataIni(stored));
    f.start();
    f.session.closeRequested();
    std::vector<std::string> expected = stored;
    expected[1] = "8";
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(expected));
}

// The close box, then the system ending the login: one play counted, not two.
TEST(statistics, a_second_close_request_saves_nothing_more) {
    StoreFixture f;
    f.folder.write("Data.ini", dataIni(stored));
    f.start();
    f.session.closeRequested();
    f.session.closeRequested();
    std::vector<std::string> expected = stored;
    expected[1] = "8";
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(expected));
}

// What follows a close is one rule: the single-copy guard lets the folder go once the save is
// written, on whichever path the close came, and once only.
TEST(statistics, the_folder_goes_free_once_the_close_has_saved) {
    const struct {
        const char* what;
        std::function<void(duel::Session&)> close;
    } paths[] = {
        {"the player's close", [](duel::Session& s) { s.closeRequested(); }},
        {"the close box, then the system's end",
         [](duel::Session& s) {
             s.closeRequested();
             s.closeRequested(duel::CloseBy::system);
         }},
        {"the system's end", [](duel::Session& s) { EXPECT_THROW(s.systemEnds(), ProgramEnded); }},
        {"the window gone", [](duel::Session& s) { s.windowGone(); }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.what);
        StoreFixture f;
        f.folder.write("Data.ini", dataIni(stored));
        f.start();
        std::vector<std::string> found;
        f.session.releaseFolderAtClose([&] { found.push_back(f.folder.read("Data.ini")); });
        path.close(f.session);
        std::vector<std::string> expected = stored;
        expected[1] = "8";
        EXPECT_EQ(found, std::vector<std::string>{dataIni(expected)});
    }
}

// Data.ini turned into a folder while the game ran: the save cannot write it.
struct FailedSaveCase {
    const char* what;
    duel::CloseBy by;
    std::deque<std::int16_t> answers;
    std::size_t mendedDuringBox; // the box during which the cause goes away; 0: it stays
    std::size_t boxes;
    bool saved;
    bool systemEndsInBox = false; // the system ends the game while the first box is up
};

TEST(statistics, a_failed_save_asks_the_player_whether_to_try_again) {
    const FailedSaveCase cases[] = {
        {"No ends without saving", duel::CloseBy::player, {duel::answer::no}, 0, 1, false},
        {"Yes once the cause is gone saves",
         duel::CloseBy::player,
         {duel::answer::yes},
         1,
         1,
         true},
        {"Yes while the cause stays asks again",
         duel::CloseBy::player,
         {duel::answer::yes, duel::answer::yes},
         2,
         2,
         true},
        {"Yes, then No", duel::CloseBy::player, {duel::answer::yes, duel::answer::no}, 0, 2, false},
        // Escape or the close command at Wine's box: the session is not thrown away unasked.
        {"a box left by neither Yes nor No asks again",
         duel::CloseBy::player,
         {duel::answer::cancel, duel::answer::yes},
         2,
         2,
         true},
        {"the system's end cannot wait for an answer", duel::CloseBy::system, {}, 0, 0, false},
        // The box's No then is the system's: the save is tried once more without a box.
        {"a system end at the box, the cause mended meanwhile, saves",
         duel::CloseBy::player,
         {},
         1,
         1,
         true,
         true},
        {"a system end at the box, the cause still there, ends without saving",
         duel::CloseBy::player,
         {},
         0,
         1,
         false,
         true},
    };
    for (const FailedSaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFixture f;
        f.folder.write("Data.ini", dataIni(stored));
        f.start();
        f.folder.remove("Data.ini");
        std::filesystem::create_directory(f.folder.fileSystemPath("Data.ini"));
        f.ui.answers = c.answers;
        int released = 0;
        f.session.releaseFolderAtClose([&] { ++released; });
        f.ui.whileBoxOpen = [&] {
            EXPECT_EQ(released, 0) << "the folder goes free only once the save is over";
            if (f.ui.boxes.size() == c.mendedDuringBox) {
                std::filesystem::remove(f.folder.fileSystemPath("Data.ini"));
                f.folder.write("Data.ini", dataIni(stored));
            }
            if (c.systemEndsInBox && f.ui.boxes.size() == 1) {
                f.session.systemEnds();
            }
        };
        try {
            f.session.closeRequested(c.by);
            EXPECT_FALSE(c.systemEndsInBox) << "the system end did not end the program";
        } catch (const ProgramEnded& ended) {
            EXPECT_TRUE(c.systemEndsInBox);
            EXPECT_EQ(ended.exitCode, 0);
        }
        ASSERT_EQ(f.ui.boxes.size(), c.boxes);
        for (const testing_support::Box& box : f.ui.boxes) {
            EXPECT_EQ(box.title, "エラー");
            EXPECT_EQ(box.buttons, duel::BoxButtons::yesNo);
            EXPECT_EQ(box.text, "データをData.iniファイルに書きこめませんでした。\n"
                                "原因はわかりませんでした。\n\n"
                                "もう一度書きこみますか？\n"
                                "「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。");
        }
        EXPECT_EQ(released, 1);
        std::vector<std::string> expected = stored;
        expected[1] = "8"; // one play, however many tries
        if (c.saved) {
            EXPECT_EQ(f.folder.read("Data.ini"), dataIni(expected));
        } else if (c.mendedDuringBox == 0) {
            EXPECT_TRUE(std::filesystem::is_directory(f.folder.fileSystemPath("Data.ini")));
        }
    }
}

// The player can mend only a cause they are told: each has its own line between the news and
// the question.
TEST(statistics, a_failed_save_names_its_cause_in_a_line_of_its_own) {
    const std::pair<stats::SaveResult, std::string> causes[] = {
        {stats::SaveResult::readOnlyFile, "Data.iniファイルが読み取り専用になっています。"},
        {stats::SaveResult::noSpace, "ディスクの空きが足りません。"},
        {stats::SaveResult::noInodes, "ディスクにこれ以上ファイルを作れません。"},
        {stats::SaveResult::readOnlyFolder, "ゲームのフォルダにファイルを書きこめません。"},
        {stats::SaveResult::fileInUse, "Data.iniファイルをほかのプログラムが使っています。"},
        {stats::SaveResult::tooLarge, "Data.iniファイルが大きすぎます。"},
        {stats::SaveResult::other, "原因はわかりませんでした。"},
    };
    for (const auto& [result, line] : causes) {
        SCOPED_TRACE(line);
        EXPECT_EQ(duel::failedSaveText(result),
                  "データをData.iniファイルに書きこめませんでした。\n" + line +
                      "\n\nもう一度書きこみますか？\n"
                      "「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。");
    }
}

// This run's best is what the statistics window shows, also below the best ever.
TEST(statistics, the_window_shows_this_runs_best_below_the_best_ever) {
    StoreFixture f;
    f.folder.write("Data.ini", dataIni(stored));
    f.start();
    // Two wins half a tick after the signal shows, then a press long after it: too slow.
    duel::Instant at = t0;
    for (const int ticks : {31, 31, 45}) {
        f.random.signalTimes = {3};
        f.session.startClicked(at);
        f.session.strikePressed(at + ticks * duel::tickPeriod + duel::tickPeriod / 2);
        at += 100 * duel::tickPeriod;
    }
    ASSERT_EQ(f.ui.text(Slot::lblIma), "0");
    f.session.command(forms::Command::data);
    ASSERT_EQ(f.ui.statisticsShown.size(), 1u);
    const std::vector<forms::ControlText>& shown = f.ui.statisticsShown[0];
    const auto best = std::find_if(shown.begin(), shown.end(), [](const forms::ControlText& row) {
        return row.control == "lblMax";
    });
    ASSERT_NE(best, shown.end());
    EXPECT_EQ(best->text, "2");
    EXPECT_EQ(f.ui.text(Slot::lblMax), "31");
}

// A Data.ini at the size limit whose count of plays gains a digit was once saved one byte over it,
// and every later start refused the file. Now a save that would pass the limit is refused and
// said so, and the file stays as it was; one byte short of the limit, the save reaches it and the
// next start reads it.
TEST(statistics, a_save_never_writes_a_file_the_next_start_refuses) {
    std::vector<std::string> nine = stored;
    nine[1] = "9";
    // The section at the very end, after a line of NUL bytes before it.
    const std::string ini = "\r\n" + dataIni(nine);
    const struct {
        const char* what;
        std::uintmax_t size;
        bool saved;
    } cases[] = {
        {"one byte short of the limit", stats::largestProfileFile - 1, true},
        {"at the limit", stats::largestProfileFile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFixture f;
        f.folder.write("Data.ini", "");
        std::filesystem::resize_file(f.folder.fileSystemPath("Data.ini"), c.size - ini.size());
        std::ofstream(f.folder.fileSystemPath("Data.ini"), std::ios::binary | std::ios::app) << ini;
        f.start();
        f.ui.answers = {duel::answer::no};
        f.session.closeRequested();
        const std::uintmax_t size = std::filesystem::file_size(f.folder.fileSystemPath("Data.ini"));
        const std::optional<stats::Counters> next = stats::readStoredCounters(f.folder.folder());
        ASSERT_TRUE(next);
        if (c.saved) {
            EXPECT_TRUE(f.ui.boxes.empty());
            EXPECT_EQ(size, stats::largestProfileFile);
            EXPECT_EQ(next->asondakazu, 10);
        } else {
            ASSERT_EQ(f.ui.boxes.size(), 1u);
            EXPECT_EQ(f.ui.boxes[0].text,
                      "データをData.iniファイルに書きこめませんでした。\n"
                      "Data.iniファイルが大きすぎます。\n\n"
                      "もう一度書きこみますか？\n"
                      "「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。");
            EXPECT_EQ(size, c.size);
            EXPECT_EQ(next->asondakazu, 9);
        }
    }
}

TEST(statistics, play_reaches_the_file_only_at_the_close) {
    StoreFixture f;
    f.folder.write("Data.ini", dataIni(stored));
    f.start();
    f.random.signalTimes = {3, 3};
    f.session.startClicked(t0);
    f.session.strikePressed(t0 + 1ms); // a false start
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(stored));
    f.session.closeRequested();
    std::vector<std::string> expected = stored;
    expected[1] = "8";
    expected[12] = "13";
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(expected));
}

TEST(statistics, erase_then_close_writes_zeros_and_one_play) {
    StoreFixture f;
    f.folder.write("Data.ini", dataIni(stored));
    f.start();
    f.game.rec.men = 5;
    f.ini.konkaisaikou = 5;
    f.ui.answers = {duel::answer::yes};
    f.session.command(forms::Command::erase);
    ASSERT_EQ(f.ui.boxTitles(), (std::vector<std::string>{"確認", "消去について"}));
    EXPECT_EQ(f.ui.boxes[0].buttons, duel::BoxButtons::yesNo);
    EXPECT_EQ(f.ui.boxes[0].text, "データを全て０にします。よろしいですか？");
    EXPECT_EQ(f.ui.boxes[1].text,
              "初期化されたデータはプログラムを終了した時にData.iniファイルに書きこまれます");
    EXPECT_EQ(f.ui.text(Slot::lblMax), "0");
    EXPECT_EQ(f.game.rec.men, 5); // the run and this run's best stay
    EXPECT_EQ(f.ini.konkaisaikou, 5);
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(stored));
    f.session.closeRequested();
    std::vector<std::string> expected(13, "0");
    expected[1] = "1";
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(expected));
}

TEST(statistics, erase_answered_no_changes_nothing) {
    // Escape or the close command at Wine's box, before the No, asks the question again.
    const std::deque<std::int16_t> scripts[] = {{duel::answer::no},
                                                {duel::answer::cancel, duel::answer::no}};
    for (const std::deque<std::int16_t>& answers : scripts) {
        SCOPED_TRACE(answers.size());
        StoreFixture f;
        f.folder.write("Data.ini", dataIni(stored));
        f.start();
        f.ui.answers = answers;
        f.session.command(forms::Command::erase);
        EXPECT_EQ(f.ui.boxes.size(), answers.size());
        EXPECT_EQ(f.ini.saikouti, 31);
        EXPECT_EQ(f.ui.text(Slot::lblMax), "31");
    }
}

// The slots still hold "kazu" and "Label5" after a start-up that stopped before the load;
// writing them would leave a file the next start rejects.
TEST(statistics, a_close_after_a_failed_start_up_leaves_the_file_unchanged) {
    StoreFixture f;
    f.folder.write("Data.ini", dataIni(stored));
    f.ui.brokenFiles["hajime.BMP"] = duel::PictureShow::unreadable;
    f.start();
    f.session.closeRequested();
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(stored));
}

TEST(statistics, times_played_stops_at_the_16_bit_limit) {
    StoreFixture f;
    std::vector<std::string> full = stored;
    full[1] = "32767";
    f.folder.write("Data.ini", dataIni(full));
    f.start();
    f.session.closeRequested();
    EXPECT_EQ(f.folder.read("Data.ini"), dataIni(full));
}

// Another copy took the folder over while this one was stopped, and stored its own session
// (a best of 35, two plays, one milestone, two false starts) over what both loaded. This session
// made one false start.
struct TakenOverCase {
    const char* what;
    std::deque<duel::SaveTurn> turns; // as the guard answers at each try
    std::deque<std::int16_t> answers;
    bool erased;
    std::vector<std::string> othersStored;
    std::vector<std::string> expected;
};

TEST(statistics, a_copy_taken_over_adds_its_session_to_the_others_and_never_writes_over_it) {
    const std::vector<std::string> others = {"35", "9", "4", "2", "1", "0", "0",
                                             "0",  "0", "0", "0", "0", "14"};
    const std::vector<std::string> gathered = {"35", "10", "4", "2", "1", "0", "0",
                                               "0",  "0",  "0", "0", "0", "15"};
    std::vector<std::string> full = others;
    full[12] = "32767";
    std::vector<std::string> fullGathered = gathered;
    fullGathered[12] = "32767";
    std::vector<std::string> erasedMine(13, "0");
    erasedMine[1] = "1";
    erasedMine[12] = "1";
    const TakenOverCase cases[] = {
        {"the other has ended: the plays of both",
         {duel::SaveTurn::gather},
         {},
         false,
         others,
         gathered},
        {"the sums stop at the top", {duel::SaveTurn::gather}, {}, false, full, fullGathered},
        {"an erase here erases the other's too",
         {duel::SaveTurn::gather},
         {},
         true,
         others,
         erasedMine},
        {"the other still plays: No leaves its file",
         {duel::SaveTurn::othersPlaying},
         {duel::answer::no},
         false,
         others,
         others},
        {"the other still plays, then ends: Yes gathers",
         {duel::SaveTurn::othersPlaying, duel::SaveTurn::gather},
         {duel::answer::yes},
         false,
         others,
         gathered},
    };
    for (const TakenOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFixture f;
        f.folder.write("Data.ini", dataIni(stored));
        f.start();
        std::deque<duel::SaveTurn> turns = c.turns;
        f.session.askSaveTurn([&turns] {
            const duel::SaveTurn turn = turns.front();
            turns.pop_front();
            return turn;
        });
        if (c.erased) {
            f.ui.answers = {duel::answer::yes};
            f.session.command(forms::Command::erase);
            f.ui.boxes.clear();
        }
        f.random.signalTimes = {3};
        f.session.startClicked(t0);
        f.session.strikePressed(t0 + 1ms); // a false start
        f.folder.write("Data.ini", dataIni(c.othersStored));
        f.ui.answers = c.answers;
        f.ui.boxes.clear();
        f.session.closeRequested();
        EXPECT_TRUE(turns.empty());
        EXPECT_EQ(f.folder.read("Data.ini"), dataIni(c.expected));
        ASSERT_EQ(f.ui.boxes.size(), c.answers.size());
        for (const testing_support::Box& box : f.ui.boxes) {
            EXPECT_EQ(box.text, "データをData.iniファイルに書きこめませんでした。\n"
                                "このフォルダでは、ほかの刹那野の夕映えが動いています。"
                                "そちらを終了してください。\n\n"
                                "もう一度書きこみますか？\n"
                                "「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。");
        }
    }
}

// The page's storage: the file always holds what a close would save at that moment, each write
// followed by the platform's commit.
struct StoredEveryPlay : StoreFixture {
    int commits = 0;
    stats::SaveResult commitGives = stats::SaveResult::saved;

    StoredEveryPlay() {
        folder.write("Data.ini", dataIni(stored));
        session.storeEveryPlay([this] {
            ++commits;
            return commitGives;
        });
    }
    std::string file() const { return folder.read("Data.ini"); }
    void falseStart() {
        session.startClicked(t0);
        session.strikePressed(t0 + 1ms);
    }
};

std::vector<std::string> with(std::vector<std::string> values,
                              std::initializer_list<std::pair<std::size_t, const char*>> changes) {
    for (const auto& [index, value] : changes) {
        values[index] = value;
    }
    return values;
}

TEST(statistics, stored_every_play_the_file_is_what_a_close_would_save_at_each_moment) {
    StoredEveryPlay f;
    f.start();
    EXPECT_EQ(f.file(), dataIni(with(stored, {{1, "8"}})));
    EXPECT_EQ(f.ui.text(Slot::lblAsondakazu), "7"); // the window counts the play at the close
    f.session.woken(t0);
    EXPECT_EQ(f.commits, 1) << "a step that changed no counter writes nothing";
    f.falseStart();
    EXPECT_EQ(f.file(), dataIni(with(stored, {{1, "8"}, {12, "13"}})));
    f.ui.answers = {duel::answer::yes};
    f.session.command(forms::Command::erase);
    const std::string erased = dataIni(with(std::vector<std::string>(13, "0"), {{1, "1"}}));
    EXPECT_EQ(f.file(), erased);
    const int commitsBeforeClose = f.commits;
    f.session.closeRequested();
    EXPECT_EQ(f.file(), erased);
    EXPECT_EQ(f.commits, commitsBeforeClose + 1);
}

TEST(statistics, stored_every_play_an_end_without_a_save_puts_back_the_file_the_load_found) {
    struct EndCase {
        const char* what;
        std::function<void(StoredEveryPlay&)> end;
        int exitCode;
    };
    const EndCase cases[] = {
        {"終了(&Q)", [](StoredEveryPlay& f) { f.session.command(forms::Command::end); }, 0},
        {"the signal picture missing",
         [](StoredEveryPlay& f) {
             f.ui.brokenFiles["syoubu.BMP"] = duel::PictureShow::missing;
             f.session.startClicked(t0);
             f.session.woken(t0 + 60 * duel::tickPeriod);
         },
         1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoredEveryPlay f;
        f.start();
        f.falseStart();
        EXPECT_EQ(endedBy([&] { c.end(f); }), c.exitCode);
        EXPECT_EQ(f.file(), dataIni(stored));
    }
}

// The play's own writes fail quietly and leave the retry to the next one; the close says so, and
// its No puts back the file the load found, as the desktop's No leaves it.
TEST(statistics, stored_every_play_a_failed_commit_is_the_saves_failure) {
    const std::pair<std::int16_t, std::vector<std::string>> answers[] = {
        {duel::answer::yes, with(stored, {{1, "8"}, {12, "13"}})},
        {duel::answer::no, stored},
    };
    for (const auto& [answer, kept] : answers) {
        SCOPED_TRACE(answer);
        StoredEveryPlay f;
        f.start();
        f.commitGives = stats::SaveResult::noSpace;
        f.falseStart();
        EXPECT_EQ(f.ui.boxTitles(), (std::vector<std::string>{"ふらいんぐ！"}));
        f.ui.answers = {answer};
        f.ui.whileBoxOpen = [&] { f.commitGives = stats::SaveResult::saved; };
        f.session.closeRequested();
        ASSERT_EQ(f.ui.boxes.size(), 2u);
        EXPECT_EQ(f.ui.boxes[1].text,
                  "データをData.iniファイルに書きこめませんでした。\n"
                  "ディスクの空きが足りません。\n\n"
                  "もう一度書きこみますか？\n"
                  "「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。");
        EXPECT_EQ(f.file(), dataIni(kept));
        const int commits = f.commits;
        f.session.woken(t0 + 1s);
        EXPECT_EQ(f.commits, commits) << "nothing is written after the close";
    }
}

} // namespace
