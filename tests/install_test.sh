#!/usr/bin/env bash
# Installs into a fresh folder whose name holds a blank, checks what lands
# there, starts the program from its desktop entry, and installs again over
# it: the user's settings must survive.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/my games"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in zarvel zarvel-ini zarvel.INI zarvel.png zarvel.desktop; do
    [ -e "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
grep -qx 'Exec="'"$prefix"'/zarvel"' "$prefix/zarvel.desktop" || { echo "bad Exec line"; cat "$prefix/zarvel.desktop"; exit 1; }
grep -qx "Path=$prefix" "$prefix/zarvel.desktop" || { echo "bad Path line"; exit 1; }

# Start the program the way the desktop entry says, with a path set so that
# no setup dialog waits; it must come up and keep running.
"$prefix/zarvel-ini" set "$prefix/zarvel.INI" Setup MAMEPath 'C:\MAME\MAME.EXE'
exec_line=$(sed -n 's/^Exec=//p' "$prefix/zarvel.desktop")
program=$(eval "printf '%s' $exec_line")
set +e
(cd "$prefix" && QT_QPA_PLATFORM=offscreen timeout 3 "$program")
status=$?
set -e
[ "$status" -eq 124 ] || { echo "the program ended with $status instead of running"; exit 1; }
# The writers' lock file goes with the last writer: none is left beside the
# settings once the program and the tool have ended.
[ ! -e "$prefix/zarvel.INI.lock" ] || { echo "the lock file stayed after the program ended"; exit 1; }

# A second install keeps the user's settings.
"$prefix/zarvel-ini" set "$prefix/zarvel.INI" Games ITEM0 'Mine;MINE;'
before=$(sha256sum < "$prefix/zarvel.INI")
cmake --install "$build" --prefix "$prefix" >/dev/null
after=$(sha256sum < "$prefix/zarvel.INI")
[ "$before" = "$after" ] || { echo "the second install changed the settings"; exit 1; }
echo "install test passed"
