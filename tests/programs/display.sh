# Shared by the scripts that work the real game with the mouse: each runs on a display of its own.
if [ -z "${IN_OWN_DISPLAY:-}" ]; then
    IN_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# The graphics driver keeps memory until the end, which a sanitizer build would report as ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

# start_game [OPTION...]
start_game() {
    "$bin/bumpy-trucks" --data-dir data "$@" 2>log &
    game=$!
    trap 'kill $game 2>/dev/null; cat log >&2; rm -rf "$work"' EXIT
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Bumpy Trucks$') || fail "no window opened"
}

quit_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    trap 'rm -rf "$work"' EXIT
}

# press X Y SECONDS
press() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep "$3" mouseup 1 sleep 0.05 || true
}

# Whether the preferences on disk meet a jq condition.
saved() {
    jq -e "$1" data/preferences.json >/dev/null 2>&1
}
