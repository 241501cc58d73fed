#!/bin/bash
# Runs the window's end-to-end tests against a built program, in a private X server with its
# own session and accessibility buses. Everything started here is stopped on exit.
#
#   tests/e2e/run_e2e.sh PATH/TO/fuse-wire-calculator OUTPUT_DIR
#
# The screenshot fuse-wire-calculator.png and the helpers' logs go to OUTPUT_DIR.
set -euo pipefail

fail() {
    echo "run_e2e.sh: $*" >&2
    exit 2
}

[ $# -eq 2 ] || fail "usage: $0 PATH/TO/fuse-wire-calculator OUTPUT_DIR"
program=$(realpath -e -- "$1" 2>/dev/null) || fail "program not found: $1"
[ -x "$program" ] || fail "program is not executable: $program"
mkdir -p -- "$2" || fail "cannot create output directory: $2"
output_dir=$(realpath -e -- "$2")
here=$(dirname -- "$(realpath -e -- "${BASH_SOURCE[0]}")")

# A missing prerequisite is not a failure of the program: the test reports itself skipped
# (status 77), and scripts/test, which installs them all, treats a skipped test as a failure.
skip() {
    echo "run_e2e.sh: skipped: $*" >&2
    exit 77
}

# Debian's own Python: its modules come from Debian packages, not from a private install.
python=/usr/bin/python3
[ -x "$python" ] || skip "missing $python (package python3)"
for tool in Xvfb dbus-daemon dbus-send xdotool import locale; do
    command -v "$tool" >/dev/null || skip "missing tool: $tool"
done
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || skip "missing $bus_launcher (package at-spi2-core)"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi; import Xlib' \
    2>/dev/null || skip "missing Python modules: gi Atspi 2.0 (gir1.2-atspi-2.0) or Xlib (python3-xlib)"
# The Russian locale, for the decimal separator case (scripts/test generates it).
locale -a 2>/dev/null | grep -qiE '^ru_RU\.utf-?8$' || skip "missing locale ru_RU.UTF-8 (locale-gen)"

work=$(mktemp -d "${TMPDIR:-/tmp}/fuse-e2e.XXXXXX")
pids=()
cleanup() {
    local status=$?
    local pid
    # Each helper runs in its own process group (job control below), which also holds what
    # it spawned, such as the registry daemon the accessibility bus activates.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf -- "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
set -m

wait_for_file() {  # FILE TIMEOUT_TENTHS PID
    for _ in $(seq "$2"); do
        [ -s "$1" ] && return 0
        kill -0 "$3" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="$work/home"
mkdir "$HOME"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY XAUTHORITY
export XDG_SESSION_TYPE=x11

# X server, on a display it picks itself. Without -noreset it resets whenever its last client
# leaves (the bus launcher only sets a property and goes), refusing connections meanwhile.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >"$output_dir/xvfb.log" 2>&1 &
pids+=($!)
wait_for_file "$work/display" 100 "${pids[-1]}" || fail "Xvfb did not start (see $output_dir/xvfb.log)"
export DISPLAY=":$(head -n1 "$work/display")"

# Session bus.
dbus-daemon --session --nofork --nosyslog --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    --print-address=3 3>"$work/bus" >"$output_dir/dbus.log" 2>&1 &
pids+=($!)
wait_for_file "$work/bus" 100 "${pids[-1]}" || fail "session D-Bus did not start (see $output_dir/dbus.log)"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# Accessibility bus; the registry is activated on it when first needed.
"$bus_launcher" --launch-immediately >"$output_dir/at-spi-bus.log" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export QT_QPA_PLATFORM=xcb
a11y_address=""
for _ in $(seq 100); do
    kill -0 "${pids[-1]}" 2>/dev/null || break
    a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
    [ -n "$a11y_address" ] && break
    sleep 0.1
done
[ -n "$a11y_address" ] || fail "accessibility bus did not start (see $output_dir/at-spi-bus.log)"

# The tests run in their own process group too, with the programs they start, so that an
# interruption stops them at once; the traps run while waiting here.
export FUSE_E2E_PROGRAM="$program" FUSE_E2E_OUTPUT="$output_dir"
"$python" -u "$here/test_window_e2e.py" </dev/null &
pids+=($!)
set +m
status=0
wait "${pids[-1]}" || status=$?
[ "$status" -eq 0 ] || echo "run_e2e.sh: tests failed (status $status)" >&2
exit "$status"
