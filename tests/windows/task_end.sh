#!/usr/bin/env bash
# Ending the game from outside as Task Manager's "End task" does (taskkill without /F, which asks
# its window to close) saves like the close box; a forced kill (taskkill /F) saves nothing.
source "$(dirname "$0")/game_session.sh"
copy_game

# The taskkill options, and the times played stored after that end of a first game.
ends=(
    "/IM setsuna.exe" 1
    "/F /IM setsuna.exe" 1
)
start_wine
for ((i = 0; i < ${#ends[@]}; i += 2)); do
    launch_game
    main=$(find_window "刹那野の夕映え")
    wait_for_picture "$main" hajime.BMP 120
    # shellcheck disable=SC2086 # the options are separate words
    detached timeout 300 "$wine_bin/wine64" taskkill ${ends[i]}
    code=0
    wait "$game_pid" || code=$?
    game_pid=
    plays=$(stored_plays)
    [ "$plays" -eq "${ends[i + 1]}" ] ||
        fail "after taskkill ${ends[i]} asondakazu is $plays, not ${ends[i + 1]} (exit code $code)"
done
echo "taskkill saved the play, taskkill /F did not"
