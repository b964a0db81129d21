#!/usr/bin/env bash
# The game's own texts draw in a Japanese face found by the game itself, on a Wine whose prefix
# replaces none of the faces the windows name (as on a Windows without "ＭＳ Ｐゴシック"): no
# text of a window lacks a glyph in the face it is drawn with (the font check of the Windows
# front end's tests, run in that prefix), and each window is left as a screenshot to look at.
# The menu and the message boxes are drawn by the system, in its own faces: they are only
# pictured.
# Arguments: those of every window test, then the Windows front end's test program.
source "$(dirname "$0")/game_session.sh"
front_end_tests=$5

# While its replacements are out the prefix counts as unfinished, so that a run killed before
# they are back gets a new prefix.
put_replacements_back() {
    wine_add_font_replacements && touch "$WINEPREFIX/.ready"
}
trap 'put_replacements_back || true; end_session' EXIT

copy_game
start_wine
rm "$WINEPREFIX/.ready"
wine_remove_font_replacements

timeout 600 "$wine_bin/wine64" "$front_end_tests" --gtest_filter='fonts.*' >"$work/fonts.log" 2>&1 ||
    fail "a text of the windows lacks glyphs in its face: $(cat "$work/fonts.log")"

launch_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
screenshot "$main" no-replacements-main

send_keys "$main" alt+m
sleep 0.5
screenshot root no-replacements-menu
xdotool key Escape Escape

# The menu entry's mnemonic and the window's caption.
windows=(
    d "いろいろデータ"
    s "ストーリー"
    l "隠し要素\\(？）について"
    v "ﾊﾞｰｼﾞｮﾝ情報"
)
for ((i = 0; i < ${#windows[@]}; i += 2)); do
    send_keys "$main" alt+m "${windows[i]}"
    window=$(find_window "${windows[i + 1]}")
    screenshot "$window" "no-replacements-${windows[i]}"
    send_keys "$window" alt+F4
done
send_keys "$main" alt+F4
expect_exit_code 0
echo "the windows' texts have their glyphs with no font replacements"
