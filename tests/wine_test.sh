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
# Now and then, on a busy machine, Wine leaves a test program hanging at its
# exit after Qt Test has finished and written its totals. Once the log says
# the test finished, the program has 30 s to end; one that has not is ended
# here and its result taken from the log's totals (said on the output).
# shellcheck disable=SC2086
"$wine" "$program" $platform "$@" -o "$windowsLog,txt" </dev/null >/dev/null 2>&1 &
pid=$!
waited=0
while kill -0 "$pid" 2>/dev/null; do
    if grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of' "$log" 2>/dev/null; then
        waited=$((waited + 1))
        if [ "$waited" -gt 30 ]; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            cat "$log"
            echo "wine_test.sh: the program hung at its exit under Wine after its tests; ended."
            grep -q '^Totals: .* 0 failed' "$log"
            exit $?
        fi
    fi
    sleep 1
done
wait "$pid"
code=$?
cat "$log"
exit "$code"
