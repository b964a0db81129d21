#include "stats/greeting.h"

#include <array>
#include <string_view>

namespace stats {

namespace {

struct Test {
    bool below; // asondakazu < bound, else asondakazu > bound
    std::int16_t bound;
    std::string_view text;
};

// Applied in this order; each later match replaces the earlier text, so exactly 10 matches none.
constexpr std::array tests{
    Test{true, 10, "もっとあそんでほしいなぁ～"},
    Test{false, 10, "今日の調子はいかがですか？"},
    Test{false, 20, "いつも遊んでくれてありがとう！"},
    Test{false, 100, "いっぱい遊んでくれてありがとう！"},
};

constexpr std::string_view unmatched = "いつも遊んでくれてありがとう！";

} // namespace

std::string greeting(std::int16_t asondakazu) {
    std::string_view text = unmatched;
    for (const Test& test : tests)
        if (test.below ? asondakazu < test.bound : asondakazu > test.bound)
            text = test.text;
    return std::string(text);
}

} // namespace stats
