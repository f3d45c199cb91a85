#!/usr/bin/env bash
# Cross-builds Lumbó for 64-bit Windows on Debian 12 (x86_64), from Debian's own packages:
#   1. installs what is missing (the MinGW-w64 cross compiler, host Qt, CMake, Ninja);
#   2. builds a static Qt for Windows from the qt6-base source package of the host Qt's exact version,
#      once, into a cache folder outside the tree (reused when present);
#   3. builds the program with that Qt into build-windows/ (CMake's `windows` preset) and ends with one
#      self-contained, stripped build-windows/lumbo.exe (Qt, the C++ runtime and winpthread linked in: no
#      DLLs beside it), a per-user installer made with makensis and a ZIP made with CPack, each with the
#      user's README.txt; and the floor program that the .exe's size is measured against. The build
#      folder's own checks (ctest --test-dir build-windows: the .exe's DLLs, icon, version and manifest,
#      and what the ZIP holds) run last.
# With --tests it also builds the Qt Test suite for Windows into build-windows-tests/ (the `windows-tests`
# preset) and runs it under Wine on Qt's offscreen platform.
#
# Environment: LUMBO_QT_WINDOWS_CACHE sets the cache folder (default
# ${XDG_CACHE_HOME:-$HOME/.cache}/lumbo/qt-windows-<Qt version>); LUMBO_JOBS the parallel jobs (default:
# the number of cores); LUMBO_SIGN_PKCS12, LUMBO_SIGN_PASSWORD and LUMBO_SIGN_TIMESTAMP sign the .exe,
# the installer and its uninstaller (scripts/windows/sign.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Two builds of one commit give the same bytes: the times that go into the files (lumbo.exe's link time,
# the times of the files in the ZIP) are SOURCE_DATE_EPOCH, by default the time of the checked-out commit.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH
say() { echo "build-windows: $*"; }
fail() { echo "build-windows: $*" >&2; exit 1; }

with_tests=0
for arg in "$@"; do
  case "$arg" in
    --tests) with_tests=1 ;;
    *) fail "unknown argument '$arg' (the only one is --tests)" ;;
  esac
done

mingw=x86_64-w64-mingw32
jobs=${LUMBO_JOBS:-$(nproc)}

# --- 1. What the build needs ------------------------------------------------------------------------
command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1 ||
  fail "this script builds from Debian's packages and needs dpkg and apt-get (Debian 12 or later)"
scripts/install-deps.sh windows || fail "installing the cross-build tools failed (see above)"
# What the steps below run, named if any is still missing (for example when install-deps could not
# install everything and the packages were put in by hand).
tools=(cmake cpack ctest ninja dpkg-architecture makensis $mingw-g++-posix $mingw-strip $mingw-objdump
       $mingw-windres)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null 2>&1 || missing_tools+=("$tool")
done
[ -z "${missing_tools[*]:-}" ] ||
  fail "missing: ${missing_tools[*]} (scripts/install-deps.sh windows installs them: dpkg-architecture comes with dpkg-dev, makensis with nsis)"

# The Windows Qt is built from the source of the very Qt the host runs: its moc, rcc and uic (from
# qt6-base-dev-tools) generate the code, and they must match the Qt they generate for.
qt_pkg_version=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null) ||
  fail "the host Qt (libqt6core6) is not installed"
qt_version=${qt_pkg_version%%+*}
qt_version=${qt_version#*:}
# Everything of the Windows Qt lives in one folder of its own: the source, the build (removed when done)
# and the installed Qt.
cache=${LUMBO_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumbo/qt-windows-$qt_version}
prefix=$cache/qt
toolchain=$root/cmake/mingw-w64-x86_64.cmake
host_info=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake/Qt6HostInfo
[ -d "$host_info" ] || fail "the host Qt's CMake files are missing ($host_info); install qt6-base-dev"

# --- 2. Qt for Windows, built once -----------------------------------------------------------------
# From Debian's source package of the host's Qt, pinned to its version exactly (scripts/lib/qtsource.sh).
. scripts/lib/qtsource.sh

# Options: static Qt and static C/C++ runtime, so the program is one .exe. Debian's source lacks the
# bundled SQLite (so no Qt SQL) and the tablet header wintab.h (so no tablet events); with DirectWrite
# on, the static link misses QWindowsDirectWriteFontDatabase, so the GDI font database is used.
# A static Qt links every plugin it built into each program; the program reads only its own PNG pictures
# (which QtGui reads without a plugin) and draws in the Fusion style, so the GIF, ICO and JPEG plugins and
# the Windows Vista style are not built at all.
qt_configure_options=(
  -xplatform win32-g++ -qt-host-path /usr -static -static-runtime -release
  -no-feature-sql -no-feature-dbus -no-opengl -no-feature-tabletevent
  -no-feature-direct2d -no-feature-directwrite -no-feature-directwrite3
  -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-style-windowsvista
  -nomake examples -nomake tests
)

build_qt() {
  local src=$cache/src/qt6-base build=$cache/build start=$SECONDS
  [ -x "$src/configure" ] || qt_source_fetch "$qt_pkg_version" "$src" "$cache/apt"
  say "building Qt $qt_version for Windows into $prefix (takes a while: some seven minutes on 8 cores)"
  rm -rf "$build" "$prefix"
  mkdir -p "$build"
  (cd "$build" && "$src/configure" -prefix "$prefix" "${qt_configure_options[@]}" -- \
     -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQt6HostInfo_DIR="$host_info") ||
    fail "configuring Qt for Windows failed (log: $build/CMakeFiles/CMakeOutput.log)"
  cmake --build "$build" --parallel "$jobs" || fail "building Qt for Windows failed"
  cmake --install "$build" || fail "installing Qt for Windows into $prefix failed"
  echo "$qt_pkg_version" >"$prefix/lumbo-qt-source-version"
  echo "${qt_configure_options[*]}" >"$prefix/lumbo-qt-configure-options"
  echo "$(( SECONDS - start )) s on $jobs jobs, $(date -u +%F)" >"$prefix/lumbo-build-time"
  rm -rf "$build" "$src"
  say "Qt for Windows built in $(( SECONDS - start )) s"
}

# A Qt built from another source or with other options (an earlier checkout's) is built again.
if [ "$(cat "$prefix/lumbo-qt-source-version" 2>/dev/null)" = "$qt_pkg_version" ] &&
   [ "$(cat "$prefix/lumbo-qt-configure-options" 2>/dev/null)" = "${qt_configure_options[*]}" ] &&
   [ -x "$prefix/bin/qt-cmake" ]; then
  say "using Qt $qt_version for Windows from $prefix (built in $(cat "$prefix/lumbo-build-time" 2>/dev/null || echo '?'))"
else
  build_qt
fi

# --- 3. The program --------------------------------------------------------------------------------
# The presets (CMakePresets.json) link statically (-static also links libgcc, libstdc++ and winpthread
# into the .exe, so that nothing but Windows' own DLLs is needed beside it) and chain-load this tree's
# toolchain file rather than the one named when Qt was built, so that the cached Qt serves any checkout.
configure_program() { # build-folder preset
  LUMBO_QT_WINDOWS=$prefix LUMBO_QT_HOST_INFO=$host_info cmake --preset "$2" -B "$1" || fail "configuring $1 failed"
}
out=$root/build-windows
say "building the program into $out"
configure_program "$out" windows
# The build strips the program into $out/lumbo.exe; made afresh each time, so that it is never signed twice.
rm -f "$out/lumbo.exe"
cmake --build "$out" --parallel "$jobs" || fail "building the program failed"

# The floor the .exe's size is measured against: one window, one label, from the same Qt and flags.
say "building the size floor (one window, one label) into $out/floor"
"$prefix/bin/qt-cmake" -S "$root/bench/sizefloor" -B "$out/floor" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_EXE_LINKER_FLAGS=-static -DQt6HostInfo_DIR="$host_info" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  >"$out/floor.log" 2>&1 && cmake --build "$out/floor" --parallel "$jobs" >>"$out/floor.log" 2>&1 &&
  $mingw-strip -o "$out/floor.exe" "$out/floor/sizefloor.exe" || { cat "$out/floor.log" >&2; fail "building the size floor failed"; }
exe_size=$(stat -c %s "$out/lumbo.exe")
floor_size=$(stat -c %s "$out/floor.exe")
ratio=$(awk -v a="$exe_size" -v b="$floor_size" 'BEGIN { printf "%.3f", a / b }')

# The versions that went into this build.
program_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
package_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo '?'; }
cat >"$out/versions.txt" <<EOV
Lumbó $program_version for Windows (x86_64), built $(date -u +%F) on $(. /etc/os-release && echo "$PRETTY_NAME")
Qt $qt_version, static, from Debian's source package qt6-base $qt_pkg_version
Compiler: MinGW-w64 GCC $(gcc_version=$(package_version g++-mingw-w64-x86-64-posix); echo "${gcc_version%%-*}"), posix threads (g++-mingw-w64-x86-64-posix $(package_version g++-mingw-w64-x86-64-posix))
MinGW-w64 runtime: mingw-w64-x86-64-dev $(package_version mingw-w64-x86-64-dev); binutils: binutils-mingw-w64-x86-64 $(package_version binutils-mingw-w64-x86-64)
CMake $(cmake --version | sed -n '1s/cmake version //p'), Ninja $(ninja --version), NSIS $(makensis -VERSION)
DLLs it loads (all part of Windows): $($mingw-objdump -p "$out/lumbo.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '\n' ' ' | sed 's/ $//')
Size, stripped and unsigned: lumbo.exe $exe_size bytes; the floor (one window, one label, same Qt and flags) $floor_size bytes; ${ratio}x the floor
EOV

# Signing, when the distributor has given a certificate (scripts/windows/sign.sh says how): the .exe
# here, the installer and its uninstaller below.
if [ -n "${LUMBO_SIGN_PKCS12:-}" ]; then
  say "signing with the certificate in LUMBO_SIGN_PKCS12"
  website=$(sed -n 's/^LUMBO_WEBSITE:STRING=//p' "$out/CMakeCache.txt")
  LUMBO_SIGN_URL=$website scripts/windows/sign.sh "$out/lumbo.exe" || fail "signing lumbo.exe failed"
else
  say "not signed (no LUMBO_SIGN_PKCS12): Windows SmartScreen will name no publisher"
fi

# The installer (per user, no administrator rights) and the ZIP for those who cannot install, each with
# the user's README.txt and LICENSE.txt that the build wrote (Windows line ends).
setup_name=lumbo-$program_version-windows-x86_64-setup.exe
say "making the installer $setup_name"
scripts/windows/installer.sh "$out/lumbo.exe" "$out/README.txt" "$out/LICENSE.txt" "$program_version" \
  "$(sed -n 's/^LUMBO_HOLDER:STRING=//p' "$out/CMakeCache.txt")" \
  "$(sed -n 's/^LUMBO_WEBSITE:STRING=//p' "$out/CMakeCache.txt")" "$out/$setup_name" ||
  fail "making the installer failed"
zip_name=lumbo-$program_version-windows-x86_64.zip
say "making the ZIP $zip_name"
rm -f "$out/$zip_name"
# The ZIP keeps each file's time: that of the commit, not of the build.
touch -d "@$SOURCE_DATE_EPOCH" "$out/lumbo.exe" "$out/README.txt" "$out/LICENSE.txt"
cpack -G ZIP --config "$out/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 && [ -f "$out/$zip_name" ] ||
  { cat "$out/cpack.log" >&2; fail "packing the ZIP with CPack failed"; }

# What Windows reads from the .exe (the DLLs it loads, its icon, version and manifest) and what the ZIP
# holds: tests/windows_exe.cmake and tests/windows_zip.cmake.
say "checking the program and the ZIP"
ctest --test-dir "$out" --output-on-failure || fail "the checks of lumbo.exe or the ZIP failed (see above)"

say "versions used:"
sed 's/^/  /' "$out/versions.txt"
say "done: $out/lumbo.exe ($exe_size bytes, stripped, no DLLs beside it; ${ratio}x the floor of $floor_size bytes),"
say "      $out/$setup_name ($(stat -c %s "$out/$setup_name") bytes) and $out/$zip_name ($(stat -c %s "$out/$zip_name") bytes)"

# --- 4. The test suite for Windows, under Wine ---------------------------------------------------
if [ "$with_tests" = 1 ]; then
  tests_out=$root/build-windows-tests
  say "building the test suite for Windows into $tests_out"
  configure_program "$tests_out" windows-tests
  cmake --build "$tests_out" --parallel "$jobs" || fail "building the test suite for Windows failed"
  tests/wine/suite.sh "$tests_out" || fail "some tests failed under Wine"
fi
