#!/usr/bin/env bash
# The game as real processes on an X display with a window manager: a window opened from the menu
# takes the keyboard at once, the system's request to end finishes the step on show and saves like
# the close box (at the failed-save box too, once its cause is mended), a second copy on the same
# folder brings the first forward instead of running, a
# lock left by a killed copy does not stop the next start, and a folder whose name is no UTF-8
# plays like any other; the game itself in a folder 300 characters deep.
# Usage: process_test.sh BUILD_DIR
source "$(dirname "$0")/game_process.sh"
# A game folder whose path is 300 characters long, in parts of Japanese, spaces and ASCII: deep
# folders play and save like any other.
deep_folder() {
    local LC_ALL=C.UTF-8 path="$work/刹那 野" part="深いフォルダ deep folder 刹那野の夕映え"
    while [ $((${#path} + ${#part} + 3)) -le 300 ]; do path+="/$part"; done
    echo "$path/$(printf "%0$((300 - ${#path} - 1))d" 0)"
}
game_dir=$(deep_folder)
start_display
copy_game

# Escape typed right after the version information opened closes it.
start_game
window=$(main_window) || fail "the game did not show its window"
send_keys "$window" alt+m v
expect_window "ﾊﾞｰｼﾞｮﾝ情報" "the version information did not open"
xdotool key Escape
gone "ﾊﾞｰｼﾞｮﾝ情報"

# SIGTERM while "ふらいんぐ！" is up: the box is taken as read, the false start counts, the close
# saves the play and the game ends.
false_start "$window"
kill -TERM "$game"
wait_for_end "$game"
[ "$ended_with" -eq 0 ] || fail "SIGTERM ended the game with status $ended_with"
[ "$(stored asondakazu)" = 1 ] || fail "SIGTERM lost the play: $(cat "$game_dir/Data.ini")"
[ "$(stored sikirikazu)" = 1 ] || fail "SIGTERM lost the false start on show"

# A second start on the same folder brings the minimized first copy forward and ends.
start_game
first=$game
window=$(main_window) || fail "the game did not show its window"
xdotool windowminimize --sync "$window"
start_game
wait_for_end "$game"
main_window >/dev/null || fail "the first copy's window did not come forward"
[ "$(shown "刹那野の夕映え")" -eq 1 ] || fail "$(shown "刹那野の夕映え") main windows after the second start"
alive "$first" || fail "the first copy is gone"

# Killed outright, the first copy leaves its lock file behind; the next start takes it over.
kill -KILL "$first"
wait_for_end "$first"
start_game
stays=$game
window=$(main_window) || fail "a stale lock stopped the next start"

# Closed while its statistics window stays open, a copy has saved for good: the next start
# runs a game of its own instead of showing the closed window again.
send_keys "$window" alt+m d
expect_window "いろいろデータ" "the statistics window did not open"
await_active "$(xdotool search --onlyvisible --name '^いろいろデータ$' | head -1)"
send_keys "$window" alt+F4
timeout 120 bash -c "until grep -q '^asondakazu=2' '$game_dir/Data.ini'; do sleep 0.1; done" ||
    fail "the close did not save within 120 s: $(cat "$game_dir/Data.ini")"
[ "$(stored asondakazu)" = 2 ] || fail "the close did not save"
# Time for a wrong end to show; a slow machine can only hide one, never fail the test.
sleep 0.5
alive "$stays" || fail "the statistics window did not keep its copy running"
start_game
window=$(main_window) || fail "the next start showed no main window"
alive "$game" || fail "the next start ended instead of running"
kill -TERM "$game" "$stays"
wait_for_end "$game"
wait_for_end "$stays"
[ "$(stored asondakazu)" = 3 ] || fail "the last copy did not save"

# SIGTERM while the start-up's report of a damaged Data.ini is up ends the game at once, as the
# report's OK would, and writes nothing.
printf '[Data]\r\nsaikouti=x\r\n' >"$work/damaged.ini"
cp "$work/damaged.ini" "$game_dir/Data.ini"
start_game
expect_window "エラー" "the Data.ini report did not show"
kill -TERM "$game"
wait_for_end "$game"
[ "$ended_with" -eq 1 ] || fail "SIGTERM at the report ended the game with status $ended_with"
cmp -s "$work/damaged.ini" "$game_dir/Data.ini" || fail "the damaged Data.ini was changed"

# A game folder named in Shift_JIS bytes (日本) shows its pictures and saves its play.
sjis_dir="$work/$(printf '\x93\xfa\x96\x7b')"
copy_game "$sjis_dir"
start_game "$sjis_dir"
window=$(main_window) || fail "the game in a Shift_JIS folder did not show its window"
[ "$(shown "エラー")" -eq 0 ] || fail "the game in a Shift_JIS folder reported an error"
send_keys "$window" alt+F4
wait_for_end "$game"
[ "$(stored asondakazu "$sjis_dir")" = 1 ] || fail "the game in a Shift_JIS folder did not save"

# SIGTERM while the failed-save box is up, its cause mended meanwhile: the end tries once more
# and saves.
cp "$source_dir/assets/Data.ini" "$game_dir/Data.ini"
start_game
window=$(main_window) || fail "the game did not show its window"
mv "$game_dir/Data.ini" "$work/kept.ini"
mkdir "$game_dir/Data.ini"
send_keys "$window" alt+F4
expect_window "エラー" "the failed-save box did not show"
rmdir "$game_dir/Data.ini"
mv "$work/kept.ini" "$game_dir/Data.ini"
kill -TERM "$game"
wait_for_end "$game" 10
[ "$ended_with" -eq 0 ] || fail "SIGTERM at the failed-save box ended the game with status $ended_with"
[ "$(stored asondakazu)" = 1 ] || fail "SIGTERM at the failed-save box did not save: $(cat "$game_dir/Data.ini")"
