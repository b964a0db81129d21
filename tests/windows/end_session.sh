#!/usr/bin/env bash
# Windows ending the session (log-off or shutdown) saves like the close box: a round played, then
# the session ended, leaves Data.ini with that play counted.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
play_too_slow_round "$main"

# wineboot asks every window whether the session may end, then tells them it ends.
detached timeout 300 "$wine_bin/wine64" wineboot --end-session
timeout 120 bash -c "until grep -q '^asondakazu=1' '$game_dir/Data.ini'; do sleep 0.1; done" ||
    fail "Data.ini was not saved when the session ended: $(cat "$game_dir/Data.ini")"
echo "end of session: the play was saved"
