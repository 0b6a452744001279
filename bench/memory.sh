#!/usr/bin/env bash
# Memory of the real program with a catalogue of N games (default: the
# 45,294 machines of the bundled MAME list; more are numbered copies):
# resident memory held once the window is up and idle, and the peak over
# the whole run, which ends with the exit save. Runs Zarvel under Xvfb with
# openbox and closes it as a user would (Alt+F4).
#   bench/memory.sh [N ...]        e.g. bench/memory.sh 0 45294 200000
set -euo pipefail
cd "$(dirname "$0")/.."
zarvel=build/src/zarvel
[ -x "$zarvel" ] || { echo "build first: $zarvel is missing" >&2; exit 1; }
work=$(mktemp -d)
display=:58
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
sleep 1
printf '%-8s %12s %12s\n' games held_MB peak_MB
for n in "${@:-0 45294}"; do
    folder=$work/z$n
    mkdir -p "$folder"
    cp "$zarvel" "$folder/zarvel"
    python3 bench/make_settings.py "$n" bench/data/mame-0.251-listfull.txt.gz >"$folder/zarvel.INI"
    DISPLAY=$display /usr/bin/time -f %M -o "$work/peak$n" "$folder/zarvel" &
    pid=$!
    window=$(DISPLAY=$display xdotool search --sync --name '^Zarvel$' | head -1)
    sleep 2
    app=$(pgrep -P "$pid" zarvel || echo "$pid")
    held=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
    DISPLAY=$display xdotool windowactivate --sync "$window" key alt+F4
    wait "$pid"
    printf '%-8s %12.1f %12.1f\n' "$n" "$(echo "$held / 1024" | bc -l)" \
        "$(echo "$(cat "$work/peak$n") / 1024" | bc -l)"
done
