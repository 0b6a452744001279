#!/usr/bin/env bash
# Start-up and exit of the real program as a user sees them, under Xvfb with
# the openbox window manager: from the start of the process to the main
# window mapped on screen, and from Alt+F4 to the end of the process (the
# exit save included). Best of 3 for each catalogue size, an empty catalogue
# measured in the same run as the baseline.
#   bench/startup.sh [N ...]        e.g. bench/startup.sh 0 45294
set -euo pipefail
cd "$(dirname "$0")/.."
display=:59
source bench/desktop.sh
now() { date +%s%N; }
printf '%-8s %12s %12s\n' games start_ms exit_ms
for n in "${@:-0 45294}"; do
    folder=$(zarvel_folder "$n")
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
