# Sourced by the benchmarks of the real program: a desktop as users have it
# (Xvfb with the openbox window manager) on $display, a work folder $work
# removed at the end, and zarvel_folder N, which makes a folder with the
# program and a settings file of N games and prints its path.
zarvel=build/src/zarvel
[ -x "$zarvel" ] || { echo "build first: $zarvel is missing" >&2; exit 1; }
for tool in Xvfb openbox xwininfo xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
sleep 1

# N+ adds a keen player's favourites and play history and a ROM audit of
# every game (bench/make_settings.py).
zarvel_folder() {
    local folder=$work/z$1 n=${1%+} audit=()
    mkdir -p "$folder/MAME"
    : >"$folder/MAME/MAME.EXE"
    [ "$n" != "$1" ] && audit=("$folder/zarvel.romaudit")
    cp "$zarvel" "$folder/zarvel"
    python3 bench/make_settings.py "$n" bench/data/mame-0.251-listfull.txt.gz "${audit[@]}" \
        >"$folder/zarvel.INI"
    # MAME's path names this folder's MAME.EXE, so that the audit is its own.
    sed -i "s|^MAMEPath=.*|MAMEPath=$folder/MAME/MAME.EXE\r|" "$folder/zarvel.INI"
    echo "$folder"
}
