#!/usr/bin/env bash
# Places the main window on a real X server with a window manager (Xvfb and
# openbox) and checks that its outer frame, title bar included, sits where
# the placement formula puts it. Skips (77) where those programs are missing.
set -euo pipefail
zarvel=$1
for tool in Xvfb openbox xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
cp "$zarvel" "$work/zarvel"
printf '[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n' > "$work/zarvel.INI"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
QT_QPA_PLATFORM=xcb "$work/zarvel" >/dev/null 2>&1 &
pids+=($!)
info=""
for _ in $(seq 100); do
    info=$(xwininfo -name Zarvel 2>/dev/null || true)
    [ -n "$info" ] && break
    sleep 0.1
done
[ -n "$info" ] || { echo "the main window never appeared"; exit 1; }
sleep 1.5 # the window manager frames it, then Zarvel places it again
info=$(xwininfo -name Zarvel)
get() { awk -F: -v k="$1" '$1 ~ k { gsub(/ /, "", $2); print $2 }' <<< "$info"; }
x=$(get "Absolute upper-left X"); y=$(get "Absolute upper-left Y")
rx=$(get "Relative upper-left X"); ry=$(get "Relative upper-left Y")
w=$(get "Width"); h=$(get "Height")
# The frame as the window manager reports it (left, right, top, bottom); a
# resizable window may have a thicker bottom edge (openbox's handle).
# Without the report: borders of rx on the sides and the bottom, ry above.
id=$(awk '/Window id:/ { print $4 }' <<< "$info")
extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
if [ -n "$extents" ]; then
    IFS=, read -r fl fr ft fb <<< "$extents"
else
    fl=$rx; fr=$rx; ft=$ry; fb=$rx
fi
left=$((x - fl)); top=$((y - ft))
outer_w=$((w + fl + fr)); outer_h=$((h + ft + fb))
# The formula in twips at 96 dots per inch (15 twips a pixel).
read -r want_left want_top < <(awk -v W=1280 -v H=800 -v w="$outer_w" -v h="$outer_h" '
    function even(v,  f) { f = int(v); if (v - f > 0.5 || (v - f == 0.5 && f % 2)) f++; return f }
    BEGIN {
        top = int(even(0.85 * H * 15) / 2) - int(even(h * 15) / 2)
        left = int(even(W * 15) / 2) - int(even(w * 15) / 2)
        printf "%d %d\n", even(left / 15), even(top / 15)
    }')
echo "frame at $left,$top (outer ${outer_w}x${outer_h}); the formula gives $want_left,$want_top"
[ "$rx" -gt 0 ] || [ "$ry" -gt 0 ] || { echo "SKIP: the window manager gave no frame"; exit 77; }
dx=$((left - want_left)); dy=$((top - want_top))
if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
    echo "FAIL: the window is off by $dx,$dy pixels"
    exit 1
fi
echo "PASS"
