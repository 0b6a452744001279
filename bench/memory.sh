#!/usr/bin/env bash
# Memory of the real program with a catalogue of N games (default: the
# 45,294 machines of the bundled MAME list; more are numbered copies):
# resident memory held once the window is up and idle, and the peak over
# the whole run, which ends with the exit save. Runs Zarvel under Xvfb with
# openbox and closes it as a user would (Alt+F4).
#   bench/memory.sh [N ...]        e.g. bench/memory.sh 0 45294 200000
set -euo pipefail
cd "$(dirname "$0")/.."
display=:58
source bench/desktop.sh
printf '%-8s %12s %12s\n' games held_MB peak_MB
for n in "${@:-0 45294}"; do
    folder=$(zarvel_folder "$n")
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
