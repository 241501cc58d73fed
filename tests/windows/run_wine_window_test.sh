#!/bin/bash
# Runs the calculator window from the Windows archive the way a Windows user meets it: the zip
# unpacked into a fresh folder, fuse-wire-calculator.exe started from there under Wine (wine64)
# in a Wine prefix of its own, on a private X server. Everything started here is stopped on
# exit.
#
#   tests/windows/run_wine_window_test.sh fuse-wire-calculator-VERSION-win64.zip OUTPUT_DIR
#
# The screenshot fuse-wire-calculator-wine.png and the helpers' logs go to OUTPUT_DIR.
set -euo pipefail

fail() {
    echo "run_wine_window_test.sh: $*" >&2
    exit 2
}

[ $# -eq 2 ] || fail "usage: $0 fuse-wire-calculator-VERSION-win64.zip OUTPUT_DIR"
archive=$(realpath -e -- "$1" 2>/dev/null) || fail "archive not found: $1"
mkdir -p -- "$2" || fail "cannot create output directory: $2"
output_dir=$(realpath -e -- "$2")
here=$(dirname -- "$(realpath -e -- "${BASH_SOURCE[0]}")")
repo=$(realpath -e -- "$here/../..")

python=/usr/bin/python3
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$python" ] || fail "missing $python (package python3)"
[ -x "$wine" ] || fail "missing $wine (package wine64)"
for tool in Xvfb xdotool xclip import unzip x86_64-w64-mingw32-gcc-posix; do
    command -v "$tool" >/dev/null || fail "missing tool: $tool"
done
# Wine's own fonts: Tahoma for the texts, Marlett for the title bar's buttons.
[ -f /usr/share/wine/fonts/marlett.ttf ] || fail "missing Wine's fonts (package fonts-wine)"
"$python" -c 'import Xlib' 2>/dev/null || fail "missing Python module Xlib (python3-xlib)"
# Wine takes the user's regional settings from the locale it is started in.
locale -a 2>/dev/null | grep -qiE '^ru_RU\.utf-?8$' || fail "locale ru_RU.UTF-8 is missing"

work=$(mktemp -d "${TMPDIR:-/tmp}/fuse-wine-window.XXXXXX")
xvfb_pid=
cleanup() {
    local status=$?
    WINEPREFIX="$work/prefix" "$wineserver" -k >/dev/null 2>&1 || true
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf -- "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The archive as a user unpacks it; the program runs from its own folder.
mkdir "$work/unpacked"
unzip -q "$archive" -d "$work/unpacked"
program=$(find "$work/unpacked" -name fuse-wire-calculator.exe)
[ -n "$program" ] && [ "$(printf '%s\n' "$program" | wc -l)" -eq 1 ] ||
    fail "the archive does not hold exactly one fuse-wire-calculator.exe"

# The window probe, a Windows program of its own.
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -o "$work/window_probe.exe" \
     "$here/window_probe.c" || fail "cannot build the window probe"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$output_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start (see $output_dir/xvfb.log)"
export DISPLAY=":$(head -n1 "$work/display")"

# A Wine prefix of its own; no Mono or Gecko offers, no menu entries. With no window manager
# on this display, Wine draws the title bars itself, as Windows does.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir "$WINEPREFIX"
"$wineserver" -p
{
    "$wine" wineboot --init &&
        "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f
} >"$output_dir/wineboot.log" 2>&1 || fail "cannot create the Wine prefix (see $output_dir/wineboot.log)"
# The fonts every Windows has, where Windows keeps them: Wine's Debian package leaves them
# outside the prefix, where this Wine does not look (title bar buttons without Marlett).
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

export FUSE_WINE_PROGRAM="$program" FUSE_WINE_PROBE="$work/window_probe.exe"
export FUSE_WINE_OUTPUT="$output_dir" FUSE_WINE_LOADER="$wine" FUSE_WINE_SERVER="$wineserver"
export FUSE_WINE_ICON="$repo/resources/icons/hicolor/16x16/apps/fuse-wire-calculator.png"
status=0
"$python" -u "$here/test_wine_window.py" </dev/null || status=$?
[ "$status" -eq 0 ] || echo "run_wine_window_test.sh: tests failed (status $status)" >&2
exit "$status"
