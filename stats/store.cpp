/*
 * Reads, merges and writes the counters kept in the profile file, driven by the table
 * storedCounters: a row's key finds the text, its of reaches the field in a Counters, and its
 * gathered picks how two copies merge. Texts are matched to rows by position, so reading and
 * writing both follow the table's order.
 */
#include "stats/store.h"

#include "stats/ini.h"
#include "stats/profile_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace stats {

std::optional<std::int16_t> parseCounter(std::string_view text) {
    text = trimBlanks(text);
    // std::from_chars takes a minus but no plus, so the plus is dropped here; without the inner
    // test "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses empty text, a value out of range such as 32768, and leftover characters as in "12a".
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// One read of the file for all thirteen: a large Data.ini must not delay the start thirteen times.
std::optional<Counters> readStoredCounters(const std::string& folder) {
    std::array<std::string_view, storedCounters.size()> keys;
    for (std::size_t i = 0; i < storedCounters.size(); ++i) {
        keys[i] = storedCounters[i].key;
    }
    const std::vector<std::string> texts = iniyomi(folder, dataSection, keys);
    Counters counters;
    for (std::size_t i = 0; i < storedCounters.size(); ++i) {
        const auto value = parseCounter(texts[i]);
        if (!value) {
            return std::nullopt;
        }
        storedCounters[i].of(counters) = *value;
    }
    return counters;
}

Counters gatheredCounters(const Counters& now, const Counters& loaded, const Counters& session) {
    // Fields that storedCounters does not list keep this session's values.
    Counters gathered = session;
    for (const StoredCounter& counter : storedCounters) {
        const int mine = counter.of(session);
        const int theirs = counter.of(now);
        // With loaded 10, now 15 and session 12 the sum is 15 + 12 - 10 = 17: the 10 both copies
        // began with counts once. It is worked out in int, so it can pass 32767 before the clamp.
        const int value = counter.gathered == Gathered::highest
                              ? std::max(mine, theirs)
                              : theirs + mine - counter.of(loaded);
        counter.of(gathered) = static_cast<std::int16_t>(
            std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                            std::numeric_limits<std::int16_t>::max()));
    }
    return gathered;
}

SaveResult writeStoredCounters(const std::string& folder, const StoredTexts& texts) {
    std::vector<ProfileEntry> entries;
    for (std::size_t i = 0; i < storedCounters.size(); ++i) {
        entries.push_back({storedCounters[i].key, texts[i]});
    }
    return inikaki(folder, dataSection, entries);
}

} // namespace stats
