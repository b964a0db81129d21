# shellcheck shell=bash
# Sourced by the Wine scripts and the window tests: the one environment in which every Windows
# program runs here, and the prefix (Wine's Windows folder and registry) it runs in.
wine_bin=/usr/lib/wine
wine_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Points Wine at the prefix folder $1 (made by wine_ensure_prefix).
wine_use_prefix() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    # A locale that is not generated would turn window captions into question marks.
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    # No Mono or Gecko installer, and no menu entries or file types written into $HOME.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# Makes the prefix on first use; parallel runs wait until the first one has made it. The Wine
# processes that making it starts must not inherit the lock: they outlive it.
wine_ensure_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ -e "$WINEPREFIX/.ready" ] || bash "$wine_scripts/make-prefix.sh" 9>&-
    ) 9>"$WINEPREFIX.lock"
}

# Runs a command that holds none of the caller's files, whatever their numbers: ctest, ninja and
# cmake wait until no process holds the output pipe of a program they ran, and Wine's server and
# its own background programs outlive the program that started them.
detached() {
    (
        for fd in "/proc/$BASHPID/fd/"*; do
            fd=${fd##*/}
            [ "$fd" -le 2 ] || eval "exec $fd>&-"
        done
        exec "$@"
    ) </dev/null >/dev/null 2>&1
}

# Starts the prefix's server unless one runs, and with it Wine's background programs (services,
# devices, desktop), which the first program of a server would otherwise start holding its files.
# Starts at once take turns: the first boots the new server, the others wait until it has, so
# that no program starts beside a half-booted server (such a boot once hung out its limit, and its
# program never ran). The server keeps running a minute after its last program ends, so that a
# test run does not wait for a new server at every program, and then ends by itself.
wine_start_server() {
    (
        flock 9
        local status=0
        detached "$wine_bin/wineserver" -p60 || status=$?
        case $status in
            0) detached timeout 600 "$wine_bin/wine64" wineboot ||
                wine_failed "wineboot did not boot the new server of $WINEPREFIX within 600 s" ;;
            2) ;; # already running
            *) wine_failed "wineserver of $WINEPREFIX could not start (exit code $status)" ;;
        esac
    ) 9>"$WINEPREFIX.server-lock"
}

# Says why a Wine program was never started, and fails.
wine_failed() {
    echo "Wine: $*" >&2
    exit 1
}

# Imports registry settings, given in .reg form (UTF-8, no header) on standard input, into the
# prefix. regedit reads a .reg file as UTF-16LE or in the ANSI code page: only the first keeps
# full-width names.
wine_import_registry() {
    local settings status=0
    settings=$(mktemp --suffix=.reg)
    {
        printf '\xff\xfe'
        { printf 'Windows Registry Editor Version 5.00\n\n' && cat; } | sed 's/$/\r/' |
            iconv -f UTF-8 -t UTF-16LE
    } >"$settings"
    detached timeout 600 "$wine_bin/wine64" regedit /S "$settings" || status=$?
    rm -f "$settings"
    return "$status"
}

# The faces that the game's windows, menu and boxes ask for by name, drawn with the IPA fonts: a
# setting of the test machine only, standing in for the fonts of a Japanese Windows. Without it,
# Wine draws its menus and boxes in a face with no Japanese glyphs.
wine_font_replacements=(
    '"Tahoma"="IPAPGothic"'
    '"MS Shell Dlg"="IPAPGothic"'
    '"MS UI Gothic"="IPAPGothic"'
    '"MS PGothic"="IPAPGothic"'
    '"ＭＳ Ｐゴシック"="IPAPGothic"'
    '"MS Gothic"="IPAGothic"'
    '"ＭＳ ゴシック"="IPAGothic"'
)
wine_replacements_key='HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements'

wine_add_font_replacements() {
    printf '%s\n' "[$wine_replacements_key]" "${wine_font_replacements[@]}" | wine_import_registry
}

wine_remove_font_replacements() {
    printf '%s\n' "[-$wine_replacements_key]" | wine_import_registry
}

# Ends every Wine process of the prefix, its server included, and waits until they are gone.
wine_stop() {
    "$wine_bin/wineserver" -k </dev/null >/dev/null 2>&1 || true
    timeout 120 "$wine_bin/wineserver" -w </dev/null >/dev/null 2>&1 || true
}
