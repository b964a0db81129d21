#pragma once

#include <cstdint>
#include <string_view>

namespace progression {

// A rung of the title ladder: the streak that reaches it and what that win brings. Empty texts
// mean no such box.
struct Rung {
    std::int16_t streak;
    std::string_view title;
    int kazuIndex; // the milestone counter raised, or -1
    bool easyStop; // in Easy mode the climb ends here
    std::string_view bonus;
    std::string_view credit;
    std::string_view passPhrase;
};

constexpr int noCounter = -1;

constexpr Rung ladder[] = {
    {4, "旗本", noCounter, false, "", "", ""},
    {10, "指南役", 0, false, "", "", ""},
    {15, "剣豪", noCounter, false, "", "", ""},
    {20, "仕事人", 1, true, "", "", ""},
    {30, "人斬り", 2, false, "",
     "３０人斬りの称号は「R.K.Y.Worksの柚木さん」につけていただきました。ありがとうございました！",
     "３０人斬り達成おめでとうございます！パスワード：ポンポコタヌキダンス"},
    {40, "遊び人", 3, false, "娘「がんばって！」　ミスが０になります。",
     "４０人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！",
     "４０人斬り達成おめでとうございます！パスワード：ホタルイカモチ"},
    {50, "未亡人", 4, false, "",
     "５０人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！",
     "５０人斬り達成おめでとうございます！パスワード：ネコブタ"},
    {60, "酒屋のおっつぁん", 5, false, "",
     "６０人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！",
     "６０人斬り達成おめでとうございます！パスワード：ソラマメダンゴ"},
    {70, "裸侍７：４５", 6, false, "娘「ハダちゃん、なんてけなげなの！」　ミスが０になります。",
     "７０人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！",
     "７０人斬り達成おめでとうございます！パスワード：ミソシルオヒヤ"},
    {80, "辻斬り人", 7, false, "",
     "８０人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！",
     "８０人斬り達成おめでとうございます！パスワード：カモノハシ"},
    {90, "峠の大入道", 8, false, "",
     "９０人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！",
     "９０人斬り達成おめでとうございます！パスワード：ミズアメソバ"},
    {100, "川向こうの兄さん", 9, false, "",
     "１００人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！",
     "１００人斬り達成おめでとうございます！パスワード：サバミソニンジャ"},
};

// The rung that a win bringing the streak to `streak` reaches; null for every other streak.
const Rung* rungFor(std::int16_t streak);

} // namespace progression
