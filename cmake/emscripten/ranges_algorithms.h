#pragma once

// Emscripten's libc++ 13 has the ranges library's concepts and function objects but none of its
// algorithms. The wasm build includes this before every file, so the core and its tests compile
// unchanged: the algorithms they use, with the same calls, forwarded to the iterator forms.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std::ranges {

namespace projected_algorithms {

template <class Pred, class Proj> constexpr auto projecting(Pred& pred, Proj& proj) {
    return [&](auto&& value) { return std::invoke(pred, std::invoke(proj, value)); };
}

template <class Comp, class Proj> constexpr auto comparing(Comp& comp, Proj& proj) {
    return [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    };
}

} // namespace projected_algorithms

template <class R1, class R2, class Pred = ranges::equal_to, class Proj1 = identity,
          class Proj2 = identity>
constexpr bool equal(R1&& a, R2&& b, Pred pred = {}, Proj1 proj1 = {}, Proj2 proj2 = {}) {
    return std::equal(ranges::begin(a), ranges::end(a), ranges::begin(b), ranges::end(b),
                      [&](auto&& x, auto&& y) {
                          return std::invoke(pred, std::invoke(proj1, x), std::invoke(proj2, y));
                      });
}

template <class R, class Pred, class Proj = identity>
constexpr auto find_if(R&& range, Pred pred, Proj proj = {}) {
    return std::find_if(ranges::begin(range), ranges::end(range),
                        projected_algorithms::projecting(pred, proj));
}

template <class R, class Pred, class Proj = identity>
constexpr bool any_of(R&& range, Pred pred, Proj proj = {}) {
    return std::any_of(ranges::begin(range), ranges::end(range),
                       projected_algorithms::projecting(pred, proj));
}

template <class R, class Pred, class Proj = identity>
constexpr bool all_of(R&& range, Pred pred, Proj proj = {}) {
    return std::all_of(ranges::begin(range), ranges::end(range),
                       projected_algorithms::projecting(pred, proj));
}

template <class R, class Comp = ranges::less, class Proj = identity>
constexpr void sort(R&& range, Comp comp = {}, Proj proj = {}) {
    std::sort(ranges::begin(range), ranges::end(range),
              projected_algorithms::comparing(comp, proj));
}

template <class R, class Comp = ranges::less, class Proj = identity>
void stable_sort(R&& range, Comp comp = {}, Proj proj = {}) {
    std::stable_sort(ranges::begin(range), ranges::end(range),
                     projected_algorithms::comparing(comp, proj));
}

} // namespace std::ranges

#endif
