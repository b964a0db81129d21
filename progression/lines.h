#pragma once

#include <string_view>

namespace progression {

struct Lines {
    std::string_view title;
    std::string_view katiserifu;
    std::string_view makeserifu;
};

constexpr Lines linesTable[] = {
    {"素浪人", "ふう…", "がはっ…"},
    {"旗本", "ふん…つまらぬ", "くっ…無念…"},
    {"指南役", "…十年早いわ…", "ぐっ…馬鹿な…"},
    {"剣豪", "うらぁっっ！", "ゲボッ…"},
    {"仕事人", "許せよ…", "これも宿命よ…"},
    {"人斬り", "なぜ斬るのか…？", "俺が…斬られた…？"},
    {"遊び人", "あの世で遊べ…", "遊ぶ場所を変えるだけ…"},
    {"未亡人", "人は誰でも死を見るものよ", "今…逝くぞ…"},
    {"酒屋のおっつぁん", "酒はのめ～の～め～…", "俺の酒…酒が流れていく…"},
    {"裸侍７：４５", "笑って逝け！", "さ…寒い…"},
    {"辻斬り人", "今日も斬ってしまった…", "これで斬らずに済む…"},
    {"峠の大入道", "死ぬも生きるも同じこと", "これで…やっと…"},
    {"川向こうの兄さん", "夕日が目に染みる…", "一件落着…か…"},
};

// The lines of the first row whose title is exactly `title`; null when no row matches.
const Lines* linesFor(std::string_view title);

} // namespace progression
