#!/usr/bin/env bash
# Installs the Debian packages that a task needs, only when some are missing.
# Usage: scripts/install-deps.sh run|windows|web|test
#   run      building and playing the game
#   windows  that, and cross-building the Windows game (`make windows`)
#   web      that of run (the artwork is drawn by the Linux build), and building the page
#            (`make web`): emscripten, and node with npm for the browser tests' driver
#   test     all of it, and everything the tests, the fuzzer, the benchmark and the soak
#            (scripts/soak.sh) use
set -euo pipefail

run=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    fonts-ipafont-gothic fonts-noto-cjk
)
windows=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
# Some node packages carry npm themselves, so a node that has it counts for npm; webp's cwebp
# makes the site's pictures.
web=(emscripten nodejs "npm|nodejs" webp chromium firefox-esr webkit2gtk-driver)
# "a|b": the first of these names that this Debian release has; any of them counts as installed.
# The clang runtime (sanitizers, libFuzzer) has an unversioned name only on newer releases; the
# fuzzer's 32-bit build of the page's bitmap reader takes the 32-bit C and C++ libraries.
test=(
    libgtest-dev libgmock-dev googletest
    clang "libclang-rt-dev|libclang-rt-14-dev" g++-multilib
    gnuplot-nox
    xvfb xauth xdotool x11-utils openbox imagemagick
    wine64 icoutils python3
    stress-ng
)
case ${1:-} in
    run) wanted=("${run[@]}") ;;
    windows) wanted=("${run[@]}" "${windows[@]}") ;;
    web) wanted=("${run[@]}" "${web[@]}") ;;
    test) wanted=("${run[@]}" "${windows[@]}" "${web[@]}" "${test[@]}") ;;
    *) echo "usage: $0 run|windows|web|test" >&2; exit 2 ;;
esac

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for choice in "${wanted[@]}"; do
    IFS='|' read -ra names <<<"$choice"
    found=
    for name in "${names[@]}"; do
        if installed "$name"; then found=$name; break; fi
    done
    [ -n "$found" ] || missing+=("$choice")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The name of a missing choice that apt knows (the first one when it knows none yet).
package_for() {
    local names name
    IFS='|' read -ra names <<<"$1"
    for name in "${names[@]}"; do
        if apt-cache show "$name" >/dev/null 2>&1; then echo "$name"; return; fi
    done
    echo "${names[0]}"
}

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    packages=()
    for choice in "${missing[@]}"; do packages+=("$(package_for "$choice")"); done
    echo "Some Debian packages are needed. Install them as root:" >&2
    echo "    apt-get update && apt-get install --no-install-recommends ${packages[*]}" >&2
    exit 1
fi

echo "Installing the missing packages: ${missing[*]//|/ or }"
"${as_root[@]}" apt-get update
packages=()
for choice in "${missing[@]}"; do packages+=("$(package_for "$choice")"); done
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${packages[@]}"
