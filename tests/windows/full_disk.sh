#!/usr/bin/env bash
# A save onto a full disk (a tmpfs of the test's own, in a mount namespace of its own): the close
# says so in a box titled "エラー", the full disk named in a line of its own; "はい" while the disk is still full asks again, and once there is
# room the save is made. Needs root; exits 77 (skipped) without.
if [ "${1:-}" != --own-mounts ]; then
    if [ "$(id -u)" -ne 0 ] || ! unshare -m --propagation private true 2>/dev/null; then
        echo "SKIPPED: a tmpfs of our own needs root"
        exit 77
    fi
    exec unshare -m --propagation private bash "$0" --own-mounts "$@"
fi
shift
source "$(dirname "$0")/game_session.sh"
box_text=$5
mkdir -p "$game_dir"
# Room for the game and a little more.
size_kb=$(($(du -sk "$program_dir/setsuna.exe" | cut -f1) + 6 * 80 + 256))
mount -t tmpfs -o size=${size_kb}k tmpfs "$game_dir" || fail "cannot mount a tmpfs"
trap 'umount -l "$game_dir" 2>/dev/null || true; end_session' EXIT
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
dd if=/dev/zero of="$game_dir/filler" bs=4k 2>/dev/null || true
[ "$(df --output=avail "$game_dir" | tail -1)" -eq 0 ] || fail "the disk did not fill up"

send_keys "$main" alt+F4
box=$(find_window "エラー")
screenshot "$box" failed-save-box
said=$(env -C / timeout 300 "$wine_bin/wine64" "$box_text" "エラー") || fail "no \"エラー\" box with a text to read within 120 s"
grep -qx "ディスクの空きが足りません。" <<<"${said//$'\r'/}" || fail "the box does not name the full disk: $said"
expect_unchanged_data_ini
[ -z "$(find "$game_dir" -name 'Data.ini.tmp-*')" ] || fail "the failed save left its temporary file"
# "はい" has the keyboard: trying again on a disk that is still full asks again.
send_keys "$box" Return
box=$(another_window "エラー" "$box")
kill -0 "$game_pid" || fail "the game ended although the save failed again"
rm "$game_dir/filler"
send_keys "$box" Return
expect_exit_code 0
[ "$(stored_plays)" -eq 1 ] || fail "trying again did not save the play: $(cat "$game_dir/Data.ini")"
echo "full disk: the close told so, asked again while full, and saved once there was room"
