#include "forms/form.h"
#include "forms/main_form.h"
#include "forms/page_texts.h"
#include "stats/ini.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

bool names(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The family's own faces come first: its English name, then the IPA face drawn to its metrics,
// so that the Japanese texts keep the widths the layout was made for wherever either is there.
TEST(faces, the_faces_drawn_for_the_gothic_start_with_those_of_its_metrics_and_none_twice) {
    const auto& faces = forms::gothicFaces;
    EXPECT_EQ(faces[0], "MS PGothic");
    EXPECT_EQ(faces[1], "IPAPGothic");
    const std::set<std::string_view> distinct(std::begin(faces), std::end(faces));
    EXPECT_EQ(distinct.size(), std::size(faces));
    EXPECT_EQ(std::count(std::begin(faces), std::end(faces), forms::gothicFamily), 0);
    // The proportional faces before the fixed-width ones, which would widen every text.
    const auto at = [&](std::string_view face) {
        return std::find(std::begin(faces), std::end(faces), face) - std::begin(faces);
    };
    EXPECT_LT(at("Yu Gothic"), at("MS Gothic"));
    EXPECT_LT(at("IPAPGothic"), at("IPAGothic"));
}

// The page's notes name the game by its window's caption and the file by the name the game
// stores it under; the frame's buttons say what the desktop's do.
TEST(page_texts, the_pages_notes_name_the_game_and_its_file_as_the_game_does) {
    std::set<std::string_view> seen;
    for (const forms::PageText& text : forms::pageTexts) {
        EXPECT_TRUE(seen.insert(text.name).second) << "two texts named " << text.name;
        EXPECT_FALSE(text.text.empty()) << text.name;
    }
    const std::string_view game = forms::form1.caption;
    EXPECT_EQ(forms::pageText("ended"), std::string(game) + "は終了しました。");
    EXPECT_TRUE(names(forms::pageText("anotherTab"), game));
    for (const std::string_view about :
         {forms::pageText("export"), forms::pageText("import"), forms::pageText("imported"),
          forms::pageText("importNotKept")}) {
        EXPECT_TRUE(about.starts_with(stats::dataFileName)) << about;
    }
    EXPECT_EQ(forms::pageText("close"), "閉じる");
    EXPECT_EQ(forms::pageText("minimize"), "最小化");
    EXPECT_EQ(forms::pageText("maximize"), "最大化");
    EXPECT_EQ(forms::pageText("restore"), "元に戻す");
    EXPECT_EQ(forms::pageText("again"), "もう一度はじめる");
}

} // namespace
