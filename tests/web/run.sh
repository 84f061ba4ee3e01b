#!/usr/bin/env bash
# Runs one of the page's tests (a Node script of this folder) on a private X server with a window
# manager, where a browser shows as on a desktop, headless or not; both go when it ends. With
# --accessibility, also inside a private D-Bus session with the accessibility bus, marked as a
# running screen reader marks it, so that the browsers serve their pages' accessibility (AT-SPI).
# usage: run.sh [--accessibility] SCRIPT.mjs ARGS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
accessibility=
if [ "${1:-}" = --accessibility ]; then
    shift
    # A session bus of its own, gone with the test.
    [ -n "${QUORVANT_TEST_SESSION:-}" ] ||
        QUORVANT_TEST_SESSION=1 exec dbus-run-session -- bash "$0" --accessibility "$@"
    accessibility=1
fi
[ -d "$here/node_modules" ] || {
    echo "FAIL: the WebDriver clients are not installed: npm ci --prefix $here (scripts/web does it)"
    exit 1
}
pids=()
home=$(mktemp -d)
cleanup() {
    local pid
    for pid in ${pids[@]+"${pids[@]}"}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$home"
}
trap cleanup EXIT
source "$here/../xvfb.sh"
start_xvfb 160 199
start_wm openbox "$home/openbox.log"
# Each browser's profile and caches in a home of their own, gone with the run.
export HOME=$home XDG_RUNTIME_DIR=$home
if [ -n "$accessibility" ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$home/atspi.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    # What Orca sets as it starts; the browsers turn their accessibility on when they see it.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
        variant:boolean:true >/dev/null
fi
node "$here/$1" "${@:2}"
