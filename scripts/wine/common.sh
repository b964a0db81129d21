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

# Starts the prefix's server unless one runs. It keeps running a minute after its last program
# ends, so that a test run does not wait for a new server at every program, and then ends by
# itself. It holds none of its starter's files: a server that Wine starts on its own would hold the
# output pipe of the first program, and ctest and ninja wait for the end of that output.
wine_start_server() {
    "$wine_bin/wineserver" -p60 </dev/null >/dev/null 2>&1 || [ $? -eq 2 ]
}

# Ends every Wine process of the prefix, its server included, and waits until they are gone.
wine_stop() {
    "$wine_bin/wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wine_bin/wineserver" -w </dev/null >/dev/null 2>&1 || true
}
