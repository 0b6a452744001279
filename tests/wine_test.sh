#!/bin/sh
# Runs one Qt Test program of the Windows build under Wine, as CTest's
# command: wine_test.sh gui|core PROGRAM.exe [test options...]
# Wine loses a Windows program's console output, so Qt Test writes its log to
# a file, shown here; the exit code comes through. A widgets test gets the
# offscreen platform on its command line (Wine's programs do not read
# QT_QPA_PLATFORM from the Linux side).
set -u
kind=$1
program=$2
shift 2
wine=${ZARVEL_WINE:-/usr/lib/wine/wine64}
export WINEDEBUG=${WINEDEBUG:--all}
log=$(mktemp "${TMPDIR:-/tmp}/zarvel-wine-test.XXXXXX")
trap 'rm -f "$log"' EXIT
# Paths the tests are given in the environment, as Windows names them.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
for name in ZARVEL_INI_TOOL ZARVEL_STAND_IN_MAME; do
    value=$(printenv "$name" || true)
    case $value in
    /*) export "$name=$(windows_path "$value")" ;;
    esac
done
windowsLog=$(windows_path "$log")
platform=""
[ "$kind" = gui ] && platform="-platform offscreen"
# shellcheck disable=SC2086
"$wine" "$program" $platform "$@" -o "$windowsLog,txt" </dev/null >/dev/null 2>&1
code=$?
cat "$log"
exit "$code"
