# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers
# (posix thread model). The Qt built for MinGW is found through
# ZARVEL_QT_MINGW (its unpacked prefix), which scripts/test --windows sets.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-ranlib CACHE FILEPATH "")

if(NOT ZARVEL_QT_MINGW AND DEFINED ENV{ZARVEL_QT_MINGW})
    set(ZARVEL_QT_MINGW "$ENV{ZARVEL_QT_MINGW}")
endif()
set(ZARVEL_QT_MINGW "${ZARVEL_QT_MINGW}" CACHE PATH "Qt built for MinGW-w64 (unpacked prefix)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZARVEL_QT_MINGW)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZARVEL_QT_MINGW})
set(CMAKE_PREFIX_PATH ${ZARVEL_QT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# moc and rcc come from Debian's own Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# The programs the build itself runs (the icon) and CTest run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
