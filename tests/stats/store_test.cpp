/*
 * Checks how the counters pass between Data.ini and memory: the parsing of one text, the load of
 * the whole file, and a write that is read back. readKeyByKey is the yardstick for
 * readStoredCounters, as it fetches each entry of storedCounters with its own iniyomi call. Both
 * results go through stored(), which turns them into plain lists that can be compared, with an
 * empty list for a failed load.
 */
#include "stats/ini.h"
#include "stats/store.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempFolder;

TEST(store, counter_text_accept_and_reject) {
    // Blanks around the number, one sign and leading zeros are accepted, and 007 is decimal 7. The
    // limits are those of 16 bits: 32767 passes and 32768 does not. The twenty-digit row is too
    // large even for 64 bits, so it has to be rejected rather than wrap round.
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"0", 0},
        {"-32768", -32768},
        {"32767", 32767},
        {"+12", 12},
        {" 7 ", 7},
        {"\t-3", -3},
        {"007", 7},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(stats::parseCounter(text), expected) << '"' << text << '"';
    }
}

// The counters as thirteen separate iniyomi calls read them.
std::optional<stats::Counters> readKeyByKey(const std::string& folder) {
    stats::Counters counters;
    for (const stats::StoredCounter& stored : stats::storedCounters) {
        const auto value =
            stats::parseCounter(stats::iniyomi(folder, stats::dataSection, stored.key));
        // One counter that doesn't parse fails the whole load, so saikouti=1x gives no counters at
        // all rather than twelve good ones.
        if (!value) {
            return std::nullopt;
        }
        stored.of(counters) = *value;
    }
    return counters;
}

// Keeps the order of storedCounters.
std::vector<std::int16_t> stored(const std::optional<stats::Counters>& counters) {
    std::vector<std::int16_t> values;
    if (counters) {
        for (const stats::StoredCounter& counter : stats::storedCounters) {
            values.push_back(counter.of(*counters));
        }
    }
    return values;
}

// Eleven counters with the values 2 to 12. Each case adds saikouti and sikirikazu itself, normally
// as 1 and 13, so that it can misplace or damage them.
constexpr std::string_view allKeys = "asondakazu=2\r\njyuukazu=3\r\nnijyuukazu=4\r\n"
                                     "sanjyuukazu=5\r\nyonjyuukazu=6\r\ngojyuukazu=7\r\n"
                                     "rokujyuukazu=8\r\nnanajyuukazu=9\r\nhatijyuukazu=10\r\n"
                                     "kujyuukazu=11\r\nhyakukazu=12\r\n";

// The start-up reads the file once; it must see what a read of each key alone sees.
TEST(store, the_load_reads_each_counter_as_iniyomi_reads_it_alone) {
    const std::string keys(allKeys);
    const std::pair<const char*, std::string> files[] = {
        {"canonical", "[Data]\r\nsaikouti=1\r\n" + keys + "sikirikazu=13\r\n"},
        {"hand edited", "; mine\r\n[Other]\r\nsaikouti=99\r\n[ data ]\r\n  SIKIRIKAZU = '13'\n" +
                            keys + "Saikouti=\"1\"\rsaikouti=98\r\n"},
        {"a key only in a later [Data]",
         "[Data]\r\nsaikouti=1\r\n" + keys + "[DATA]\r\nsikirikazu=13\r\n"},
        {"a damaged value", "[Data]\r\nsaikouti=1x\r\n" + keys + "sikirikazu=13\r\n"},
        {"no file", ""},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        // Empty bytes stand for no file at all, not for an empty one.
        if (!bytes.empty()) {
            folder.write("Data.ini", bytes);
        }
        EXPECT_EQ(stored(stats::readStoredCounters(folder.folder())),
                  stored(readKeyByKey(folder.folder())));
    }
    // Two readers could agree and both be wrong, so the hand-edited file, files[1], is also
    // checked against fixed numbers. The 1 has to win over the 99 in [Other] and the later 98.
    const TempFolder folder;
    folder.write("Data.ini", files[1].second);
    EXPECT_EQ(stored(stats::readStoredCounters(folder.folder())),
              (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST(store, written_counters_read_back) {
    const TempFolder folder;
    stats::StoredTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Gives distinct values of both signs: index 0 is -5000, 5 is 0 and 12 is 7000, so two
        // swapped counters would show.
        texts[i] = std::to_string(static_cast<int>(i) * 1000 - 5000);
    }
    ASSERT_EQ(stats::writeStoredCounters(folder.folder(), texts), stats::SaveResult::saved);
    const std::vector<std::int16_t> values = stored(stats::readStoredCounters(folder.folder()));
    // A failed load gives an empty list, which the loop below must not index.
    ASSERT_EQ(values.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(std::to_string(values[i]), texts[i]);
    }
}

} // namespace
