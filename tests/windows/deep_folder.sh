#!/usr/bin/env bash
# A game folder whose path is 300 characters long (far past Windows' old limit of 260 for a
# whole path) plays and saves like any other: the pictures show, a round is played, a second
# start finds the running game, and the close saves one more play.
source "$(dirname "$0")/game_session.sh"

# A folder below the work folder whose Windows path ("Z:" and the Unix path) is $1 characters
# long, in parts of at most 60 characters.
deep_folder() {
    local path="$work/深い フォルダ"
    local part="刹那野の夕映え、深い深いフォルダの奥の奥 Deep folder for the long path test "
    part+=$part
    local remaining=$(($1 - 2 - ${#path}))
    while [ $remaining -gt 70 ]; do
        path+="/${part:0:60}"
        remaining=$((remaining - 61))
    done
    echo "$path/${part:0:remaining-1}"
}

use_game_dir "$(deep_folder 300)"
windows_path="Z:${game_dir//\//\\}"
[ ${#windows_path} -eq 300 ] || fail "the folder's Windows path is ${#windows_path} characters"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
play_too_slow_round "$main"

second=0
"${game_command[@]}" >"$work/second.log" 2>&1 || second=$?
[ "$second" -eq 0 ] || fail "the second copy ended with exit code $second, not 0"
[ "$(xdotool search --onlyvisible --name "^刹那野の夕映え\$" | wc -l)" -eq 1 ] ||
    fail "the second start showed a main window of its own"

send_keys "$main" alt+F4
expect_exit_code 0
plays=$(stored_plays)
[ "$plays" -eq 1 ] || fail "asondakazu is $plays after one game, not 1"
echo "a game in a folder of ${#windows_path} characters played and saved"
