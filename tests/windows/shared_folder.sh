#!/usr/bin/env bash
# A Data.ini that belongs to another user, as in a game folder shared by a group: the close's
# save keeps the file's owner and group, so that its owner can still write it. (Wine gives each
# Unix owner a user of its own.)
source "$(dirname "$0")/game_session.sh"
copy_game
chown 4242:4244 "$game_dir/Data.ini"
chmod 666 "$game_dir/Data.ini"
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
send_keys "$main" alt+F4
expect_exit_code 0
[ "$(stat -c %u:%g "$game_dir/Data.ini")" = 4242:4244 ] ||
    fail "the save gave Data.ini to $(stat -c %u:%g "$game_dir/Data.ini")"
[ "$(stored_plays)" -eq 1 ] || fail "the play was not saved: $(cat "$game_dir/Data.ini")"
echo "another user's Data.ini: saved, owner and group kept"
