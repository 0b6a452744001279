#!/usr/bin/env bash
# Start-up and exit of the real program as a user sees them, under Xvfb with
# the openbox window manager: from the start of the process to the main
# window mapped on screen, and from Alt+F4 to the end of the process (the
# exit save included). Best of 3 for each catalogue size, an empty catalogue
# measured in the same run as the baseline.
#   bench/startup.sh [N ...]        e.g. bench/startup.sh 0 45294
set -euo pipefail
cd "$(dirname "$0")/.."
zarvel=build/src/zarvel
[ -x "$zarvel" ] || { echo "build first: $zarvel is missing" >&2; exit 1; }
for tool in Xvfb openbox xwininfo xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
display=:59
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
sleep 1
now() { date +%s%N; }
printf '%-8s %12s %12s\n' games start_ms exit_ms
for n in "${@:-0 45294}"; do
    folder=$work/z$n
    mkdir -p "$folder"
    cp "$zarvel" "$folder/zarvel"
    python3 bench/make_settings.py "$n" bench/data/mame-0.251-listfull.txt.gz >"$folder/zarvel.INI"
    best_start="" best_exit=""
    for _ in 1 2 3; do
        t0=$(now)
        DISPLAY=$display "$folder/zarvel" &
        pid=$!
        # Polled every few milliseconds: the window counts once it is viewable.
        until DISPLAY=$display xwininfo -name Zarvel 2>/dev/null | grep -q IsViewable; do
            sleep 0.002
        done
        t1=$(now)
        sleep 1
        window=$(DISPLAY=$display xdotool search --name '^Zarvel$' | head -1)
        DISPLAY=$display xdotool windowactivate --sync "$window"
        t2=$(now)
        DISPLAY=$display xdotool key alt+F4
        wait "$pid"
        t3=$(now)
        start=$(((t1 - t0) / 1000000)); quit=$(((t3 - t2) / 1000000))
        [ -z "$best_start" ] || [ "$start" -lt "$best_start" ] && best_start=$start
        [ -z "$best_exit" ] || [ "$quit" -lt "$best_exit" ] && best_exit=$quit
    done
    printf '%-8s %12d %12d\n' "$n" "$best_start" "$best_exit"
done
