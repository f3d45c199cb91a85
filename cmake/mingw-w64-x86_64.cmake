# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which C++'s
# std::thread and std::mutex need). Used to build Qt itself; the program is then configured with that
# Qt's toolchain file (the `windows` presets; qt-cmake for the size floor), which loads this one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUMBO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMBO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMBO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMBO_MINGW}-windres)
set(CMAKE_AR ${LUMBO_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${LUMBO_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${LUMBO_MINGW}-strip CACHE FILEPATH "")

# Headers and libraries come from the MinGW-w64 tree (and from the Qt prefix that Qt's toolchain file adds);
# programs run during the build are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LUMBO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
