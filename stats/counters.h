#pragma once

#include "forms/form.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace stats {

// The lifetime statistics of module ini, plus this run's best streak.
struct Counters {
    std::int16_t saikouti = 0;   // best streak ever
    std::int16_t asondakazu = 0; // times played, raised at each close of the main window
    // kazu[i]: the milestone counter, times the streak reached 10 * (i + 1); jyuukazu is kazu[0],
    // hyakukazu kazu[9].
    std::array<std::int16_t, 10> kazu{};
    std::int16_t sikirikazu = 0;   // false starts ever
    std::int16_t konkaisaikou = 0; // best streak in this run of the program, never stored
};

// How two sessions' values of a counter come together: the higher of two bests, the sum of two
// sessions' counts.
enum class Gathered { highest, summed };

// A counter kept in Data.ini: its key, the main window's slot that shows it, where it lives and
// how two sessions' values of it come together.
struct StoredCounter {
    std::string_view key;
    forms::Slot slot;
    std::int16_t& (*field)(Counters&);
    Gathered gathered;

    std::int16_t& of(Counters& counters) const { return field(counters); }
    std::int16_t of(const Counters& counters) const {
        return field(const_cast<Counters&>(counters));
    }
};

namespace detail {
template <int i> std::int16_t& kazu(Counters& c) {
    return c.kazu[i];
}
inline std::int16_t& saikouti(Counters& c) {
    return c.saikouti;
}
inline std::int16_t& asondakazu(Counters& c) {
    return c.asondakazu;
}
inline std::int16_t& sikirikazu(Counters& c) {
    return c.sikirikazu;
}
} // namespace detail

// The thirteen stored counters, in the order they are loaded, shown, erased and written.
inline constexpr std::array<StoredCounter, 13> storedCounters{{
    {"saikouti", forms::Slot::lblMax, detail::saikouti, Gathered::highest},
    {"asondakazu", forms::Slot::lblAsondakazu, detail::asondakazu, Gathered::summed},
    {"jyuukazu", forms::kazuSlot(0), detail::kazu<0>, Gathered::summed},
    {"nijyuukazu", forms::kazuSlot(1), detail::kazu<1>, Gathered::summed},
    {"sanjyuukazu", forms::kazuSlot(2), detail::kazu<2>, Gathered::summed},
    {"yonjyuukazu", forms::kazuSlot(3), detail::kazu<3>, Gathered::summed},
    {"gojyuukazu", forms::kazuSlot(4), detail::kazu<4>, Gathered::summed},
    {"rokujyuukazu", forms::kazuSlot(5), detail::kazu<5>, Gathered::summed},
    {"nanajyuukazu", forms::kazuSlot(6), detail::kazu<6>, Gathered::summed},
    {"hatijyuukazu", forms::kazuSlot(7), detail::kazu<7>, Gathered::summed},
    {"kujyuukazu", forms::kazuSlot(8), detail::kazu<8>, Gathered::summed},
    {"hyakukazu", forms::kazuSlot(9), detail::kazu<9>, Gathered::summed},
    {"sikirikazu", forms::Slot::lblSikirikazu, detail::sikirikazu, Gathered::summed},
}};

// The section of Data.ini that holds them.
inline constexpr std::string_view dataSection = "Data";

} // namespace stats
