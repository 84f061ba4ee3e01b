#!/usr/bin/env bash
# Runs one of the page's tests (a Node script of this folder) on a private X server with a window
# manager, where a browser shows as on a desktop, headless or not; both go when it ends.
# usage: run.sh SCRIPT.mjs ARGS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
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
node "$here/$1" "${@:2}"
