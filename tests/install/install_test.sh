#!/usr/bin/env bash
# A fresh `cmake --install` gives a game folder that starts from wherever it is put, with the
# shipped program and no test clock, and a second install keeps the player's statistics.
set -euo pipefail
build_dir=$1
game_dir=$(mktemp -d)
trap 'rm -rf "$game_dir"' EXIT

cmake --install "$build_dir" --prefix "$game_dir" >/dev/null
for file in setsuna hajime.BMP syoubu.BMP kati.BMP make.BMP tobu.BMP kimari.BMP Data.ini \
            setsuna.desktop setsuna.png; do
    [ -e "$game_dir/$file" ] || { echo "missing after install: $file"; exit 1; }
done
grep -q "^Exec=\"$game_dir/setsuna\"$" "$game_dir/setsuna.desktop"
# The shipped program alone: its test build stays in the build.
[ ! -e "$game_dir/test-clock" ] || { echo "the install holds the test build"; exit 1; }
python3 "$(dirname "$0")/../support/test_clock_marks.py" "$game_dir/setsuna" ||
    { echo "the installed program carries the test clock"; exit 1; }

printf '[Data]\r\nsaikouti=42\r\n' > "$game_dir/Data.ini"
cmake --install "$build_dir" --prefix "$game_dir" >/dev/null
grep -q "saikouti=42" "$game_dir/Data.ini" || { echo "reinstall reset Data.ini"; exit 1; }

# Started from another folder, the game finds its files beside itself and shows its window; a
# missing picture or a rejected Data.ini would show only the report. (The statistics just
# written lack keys, so the starting file goes back first.)
cp "$(dirname "$0")/../../assets/Data.ini" "$game_dir/Data.ini"
cd /
export game_dir
timeout 300 "$(dirname "$0")/../support/own_display.sh" bash -c '
    QT_QPA_PLATFORM=xcb "$game_dir/setsuna" & game=$!
    timeout 120 xdotool search --sync --onlyvisible --name "^刹那野の夕映え$" >/dev/null && shown=0 || shown=1
    kill $game
    exit $shown' || { echo "the installed game did not show its window"; exit 1; }
echo "installed game folder works"
