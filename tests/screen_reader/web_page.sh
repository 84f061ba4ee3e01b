#!/usr/bin/env bash
# Quorvant's page as a screen-reader user opens it: BUILD-WEB-DIR served on this machine by a
# plain static server, and Chromium showing it as an app window, with its accessibility served
# to the desktop's screen reader. Both go when this script is ended.
# usage: web_page.sh BUILD-WEB-DIR
set -u
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$1" "$port" >/dev/null 2>&1 &
server=$!
profile=$(mktemp -d)
trap 'kill $server ${browser:-} 2>/dev/null; wait; rm -rf "$profile"' EXIT
trap 'exit 0' TERM INT
for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
# As root, without the sandbox; no connections of Chromium's own.
chromium --no-sandbox --user-data-dir="$profile" --no-first-run --disable-gpu \
    --disable-background-networking --disable-component-update --disable-sync \
    --force-renderer-accessibility --window-size=1280,900 --app="http://127.0.0.1:$port/" &
browser=$!
wait $browser
