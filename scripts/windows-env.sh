# The Windows build made on Linux, sourced by scripts/test --windows and
# scripts/package-windows: installs MinGW-w64 and Wine from Debian, finds
# and unpacks the Qt built for MinGW, configures and builds build-windows/,
# and gives the build a Wine prefix of its own.
#   ZARVEL_QT_MINGW          an unpacked Qt for MinGW (its prefix), or
#   ZARVEL_QT_MINGW_ARCHIVE  qt6-mingw-6.4.2.tar.xz; by default the one in
#                            ../shared/toolchains beside the clone.
# zarvel_windows_build returns 77 when no such Qt can be found.
source scripts/deps.sh

ZARVEL_WINDOWS_DIR=$PWD/build-windows
ZARVEL_WINDOWS_BUILD=$ZARVEL_WINDOWS_DIR/build
ZARVEL_WINE=/usr/lib/wine/wine64
export WINEPREFIX=$ZARVEL_WINDOWS_DIR/wineprefix
export WINEDEBUG=-all
export ZARVEL_WINE

zarvel_find_qt_mingw() {
    if [ -n "${ZARVEL_QT_MINGW:-}" ] && [ -f "$ZARVEL_QT_MINGW/bin/Qt6Core.dll" ]; then
        return 0
    fi
    local archive=${ZARVEL_QT_MINGW_ARCHIVE:-$PWD/../shared/toolchains/qt6-mingw-6.4.2.tar.xz}
    ZARVEL_QT_MINGW=$ZARVEL_WINDOWS_DIR/qt6-mingw
    if [ -f "$ZARVEL_QT_MINGW/bin/Qt6Core.dll" ]; then
        return 0
    fi
    if [ ! -f "$archive" ]; then
        cat >&2 <<MESSAGE
The Windows build needs Qt 6 built for MinGW-w64, which is not here:
no ZARVEL_QT_MINGW and no $archive.
Build it from Debian's own qt6-base source (about 70 minutes on 2 cores):
    sudo scripts/build-qt-mingw $ZARVEL_WINDOWS_DIR/qt-work
then run with ZARVEL_QT_MINGW=$ZARVEL_WINDOWS_DIR/qt-work/qt6-mingw.
MESSAGE
        return 77
    fi
    mkdir -p "$ZARVEL_WINDOWS_DIR"
    tar -C "$ZARVEL_WINDOWS_DIR" -xJf "$archive"
}

zarvel_windows_build() {
    zarvel_install cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-l10n-tools \
        qt6-translations-l10n g++-mingw-w64-x86-64-posix wine64 || return 1
    zarvel_find_qt_mingw || return $?
    export ZARVEL_QT_MINGW
    cmake -S . -B "$ZARVEL_WINDOWS_BUILD" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DZARVEL_QT_MINGW="$ZARVEL_QT_MINGW" -DCMAKE_BUILD_TYPE=Release \
        -DZARVEL_BENCHMARKS=OFF -DZARVEL_WERROR=ON "$@" || return 1
    cmake --build "$ZARVEL_WINDOWS_BUILD" || return 1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        "$ZARVEL_WINE" wineboot -i >/dev/null 2>&1 || true
        "${ZARVEL_WINE%64}server64" -w 2>/dev/null || wineserver -w 2>/dev/null || true
    fi
}
