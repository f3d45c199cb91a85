#!/usr/bin/env bash
# Builds Lumbó for the web: one static page that runs in any current browser, from the same source as
# the desktop program.
#
#   scripts/build-wasm.sh          installs what is missing, builds Qt for WebAssembly once (cached),
#                                  then the program; the page ends up in build-wasm/page/
#
# The page is built with Qt 6.8 and a Debian 13 toolchain: Qt's base module built from Debian 13's source
# package (qt6-base 6.8.2) with Debian 13's emscripten, and the host tools (moc, rcc, uic) of exactly that
# Qt. On Debian 13 or later they come from the system itself. On an earlier release (Debian 12, Ubuntu)
# the script makes a minimal Debian 13 system with debootstrap once, in the cache folder, and runs itself
# inside it (chroot, so it needs root or sudo there); the source tree is mounted into it, so the page
# ends up in the same place. The desktop builds stay on each system's own Qt.
# Qt for WebAssembly goes to a cache folder outside the tree and is reused by every later run:
#   ${LUMBO_WASM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumbo}/qt-wasm-<Qt version>-<options hash>/
# (inside the Debian 13 system: its own /root/.cache/lumbo). Our changes to Qt's source are the patches
# in web/qt-patches/, applied in the order of their names; each says why.
# SOURCE_DATE_EPOCH, when set, goes into the Debian 13 system too (the time Qt's resources carry).
# Environment: LUMBO_WASM_JOBS (parallel jobs, default: all cores), LUMBO_WASM_CACHE (the cache folder),
# LUMBO_WASM_BUILD (the build folder, default build-wasm), LUMBO_MIRROR (the Debian mirror for the
# Debian 13 system, default http://deb.debian.org/debian).
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
fail() { echo "build-wasm: $*" >&2; exit 1; }
say() { echo "build-wasm: $*"; }

jobs=${LUMBO_WASM_JOBS:-$(nproc)}
cache=${LUMBO_WASM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumbo}
out=${LUMBO_WASM_BUILD:-build-wasm}
release=trixie        # Debian 13: Qt 6.8.2 and emscripten 3.1.69
qt_minimum=6.8

# --- the source of the page -----------------------------------------------------------------------------
# The page's closing page links the source it was built from: the tree as it stands (committed or not,
# without ignored files such as the build folders), as lumbo-source.tar.gz with its files under lumbo/.
# Made here, where git is, before a Debian 13 system is entered; with the commit's time as the files'
# (or SOURCE_DATE_EPOCH), in name order and without owners, so that one tree gives the same bytes.
source_tarball() { # OUT
  local stamp=${SOURCE_DATE_EPOCH:-0} git=0
  mkdir -p "$(dirname "$1")"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git=1
    stamp=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
  fi
  if [ $git = 1 ]; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . \( -path './build*' -o -path ./.git -o -name node_modules \) -prune -o -type f -printf '%P\0'
  fi | while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
    LC_ALL=C tar --null -T - --sort=name --mtime="@$stamp" --owner=0 --group=0 --numeric-owner \
      --mode='go-w,a+rX' --transform='s,^,lumbo/,' -cf - | gzip -9 -n >"$1.tmp" && mv "$1.tmp" "$1"
}
# (Not again in the run through sudo below, which is another user's in this tree.)
if [ -z "${LUMBO_WASM_INSIDE:-}" ] && [ -z "${LUMBO_WASM_OWNER:-}" ]; then
  source_tarball "$out/lumbo-source.tar.gz" || fail "packing the page's source failed"
fi

# --- on an earlier system: a Debian 13 system to build in ----------------------------------------------
os_id=$(. /etc/os-release 2>/dev/null && echo "${ID:-}")
os_version=$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-0}")
if [ -z "${LUMBO_WASM_INSIDE:-}" ] && ! { [ "$os_id" = debian ] && [ "${os_version%%.*}" -ge 13 ] 2>/dev/null; }; then
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || fail "building in a Debian 13 system needs root (chroot) or sudo"
    say "making and entering a Debian 13 system needs root: running this script through sudo"
    exec sudo --preserve-env=LUMBO_WASM_JOBS,LUMBO_WASM_CACHE,LUMBO_WASM_BUILD,LUMBO_MIRROR,SOURCE_DATE_EPOCH \
      LUMBO_WASM_OWNER="$(id -u):$(id -g)" LUMBO_WASM_CACHE="$cache" "$0" "$@"
  fi
  scripts/install-deps.sh --only chroot || fail "installing debootstrap failed (see above)"
  system=$cache/chroot-$release
  mirror=${LUMBO_MIRROR:-http://deb.debian.org/debian}
  if [ ! -x "$system/usr/bin/apt-get" ]; then
    say "making a minimal Debian 13 ($release) system in $system (once)"
    rm -rf "$system.tmp" && mkdir -p "$cache"
    debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
      "$release" "$system.tmp" "$mirror" >"$cache/debootstrap-$release.log" 2>&1 ||
      { tail -n 20 "$cache/debootstrap-$release.log" >&2; fail "debootstrap $release failed (log: $cache/debootstrap-$release.log)"; }
    mv "$system.tmp" "$system"
  fi
  cp /etc/resolv.conf "$system/etc/resolv.conf"
  mounted=()
  unmount() { for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done; }
  trap unmount EXIT
  mountpoint -q "$system/proc" || { mount -t proc proc "$system/proc" && mounted+=("$system/proc"); }
  mountpoint -q "$system/dev" || { mount --bind /dev "$system/dev" && mounted+=("$system/dev"); }
  # The source tree at the same path inside, so that the build folder and the messages name the same
  # places as outside.
  mkdir -p "$system$here"
  mountpoint -q "$system$here" || { mount --bind "$here" "$system$here" && mounted+=("$system$here"); }
  say "building inside the Debian 13 system $system"
  rc=0
  chroot "$system" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 LUMBO_WASM_INSIDE=1 LUMBO_WASM_JOBS="$jobs" LUMBO_WASM_BUILD="$out" \
    ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} \
    LUMBO_WASM_DESCRIBE="$(git -C "$here" describe --always --dirty 2>/dev/null || echo '?')" \
    bash "$here/scripts/build-wasm.sh" "$@" || rc=$?
  [ -z "${LUMBO_WASM_OWNER:-}" ] || chown -R "$LUMBO_WASM_OWNER" "$out" 2>/dev/null || true
  exit $rc
fi

command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1 ||
  fail "this script sets up its toolchain from Debian's packages and needs Debian 12 or later (or Ubuntu)."

# --- packages ---------------------------------------------------------------------------------------
scripts/install-deps.sh --only wasm || fail "installing the web build's packages failed (see above)"

qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
qt_version=${qt_deb_version%%[+~-]*}                            # e.g. 6.8.2
dpkg --compare-versions "$qt_version" ge "$qt_minimum" ||
  fail "the page needs Qt $qt_minimum or later; this system has Qt $qt_version (Debian 13 has 6.8.2)"
em_version=$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null | tr -d '"[:space:]')
[ -n "$em_version" ] || fail "cannot read the version of Debian's emscripten"
host_info_dir=$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake$')")
[ -d "$host_info_dir" ] || fail "qt6-base-dev has no Qt6HostInfo CMake package"

# --- an EMSDK folder -----------------------------------------------------------------------------------
# Qt's configure looks for an emsdk layout: $EMSDK/.emscripten naming EMSCRIPTEN_ROOT, and the compiler
# as $EMSDK/upstream/emscripten/emcc. Debian keeps emscripten's files in /usr/share/emscripten and its
# commands (emcc, em++, ...) in /usr/bin; a folder of links to both makes the layout.
emsdk=$cache/emsdk-$em_version
if [ ! -e "$emsdk/upstream/emscripten/emcc" ]; then
  rm -rf "$emsdk" && mkdir -p "$emsdk/upstream/emscripten"
  for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -s "$f" "$emsdk/upstream/emscripten/"
  done
  for f in /usr/bin/em*; do
    [ -e "$emsdk/upstream/emscripten/${f##*/}" ] || ln -s "$f" "$emsdk/upstream/emscripten/"
  done
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
fi
export EMSDK=$emsdk
# Debian's emscripten is written for Debian's Python; a python3 found first on PATH may be another one.
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}   # for acorn at the link step

# --- Qt for WebAssembly, once -------------------------------------------------------------------------
# Static, single-threaded (the page needs no cross-origin isolation), without SQL (Debian's source
# tarball drops the bundled SQLite). Asyncify lets QMessageBox::exec() wait for the learner's answer
# inside the page, as on the desktop: the code after a message runs when it is closed.
qt_options=(-platform wasm-emscripten -qt-host-path /usr -static -release -optimize-size
  -no-feature-thread -no-feature-sql -device-option QT_EMSCRIPTEN_ASYNCIFY=1 -nomake examples -nomake tests)
# What the program never uses, left out of Qt: a static link keeps much of it otherwise, since the styles
# and the meta-object tables refer to every widget class. This makes the page a third smaller.
qt_options+=(-no-feature-style-stylesheet -no-feature-style-windows
  -no-feature-filedialog -no-feature-fontdialog -no-feature-colordialog -no-feature-inputdialog
  -no-feature-errormessage -no-feature-progressdialog -no-feature-wizard
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-dockwidget -no-feature-toolbox
  -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-keysequenceedit -no-feature-fontcombobox
  -no-feature-lcdnumber -no-feature-dial -no-feature-syntaxhighlighter -no-feature-undoview
  -no-feature-columnview -no-feature-treewidget -no-feature-tablewidget -no-feature-treeview
  -no-feature-tableview -no-feature-datawidgetmapper -no-feature-fscompleter
  -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-mimetype-database -no-feature-pdf -no-feature-movie
  -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-gif -no-feature-jpeg -no-feature-ico)
qt_cmake_options=("-DQt6HostInfo_DIR=$host_info_dir")
qt_patches=("$here"/web/qt-patches/*.patch)
[ -e "${qt_patches[0]}" ] || qt_patches=()
options_hash=$( (printf '%s\n' "$qt_deb_version" "$em_version" "${qt_options[@]}" "${qt_cmake_options[@]}"
  cat "${qt_patches[@]}" /dev/null) | sha256sum | cut -c1-8)
qt_prefix=$cache/qt-wasm-$qt_version-$options_hash

if [ ! -x "$qt_prefix/bin/qt-cmake" ]; then
  src_root=$cache/src/qt6-base-$qt_deb_version
  # Debian's source package of exactly the host's Qt (scripts/lib/qtsource.sh).
  . scripts/lib/qtsource.sh
  [ -x "$src_root/configure" ] || qt_source_fetch "$qt_deb_version" "$src_root" "$cache/apt-src"

  # Our changes to Qt, on a copy of the source, so that the unpacked package stays as Debian has it.
  qt_src=$cache/src/qt6-base-$qt_deb_version-$options_hash
  rm -rf "$qt_src" && cp -a "$src_root" "$qt_src.tmp"
  for p in "${qt_patches[@]}"; do
    say "applying ${p#"$here"/}"
    patch -d "$qt_src.tmp" -p1 --forward --batch --quiet <"$p" || fail "the patch $p does not apply to qt6-base $qt_deb_version"
  done
  mv "$qt_src.tmp" "$qt_src"
  qt_build=$cache/qt-wasm-build-$qt_version-$options_hash
  say "building Qt $qt_version for WebAssembly with emscripten $em_version into $qt_prefix"
  say "(once; about ten minutes on eight cores; log: $qt_build.log)"
  rm -rf "$qt_build" && mkdir -p "$qt_build"
  if ! (cd "$qt_build" &&
      "$qt_src/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- "${qt_cmake_options[@]}" &&
      cmake --build . --parallel "$jobs" &&
      cmake --install .) >"$qt_build.log" 2>&1; then
    tail -n 30 "$qt_build.log" >&2
    fail "building Qt for WebAssembly failed (the whole log: $qt_build.log)"
  fi
  {
    echo "Qt $qt_version (Debian source package qt6-base $qt_deb_version)"
    echo "Emscripten $em_version (Debian package emscripten $(dpkg-query -W -f='${Version}' emscripten))"
    echo "configure ${qt_options[*]} -- ${qt_cmake_options[*]}"
    for p in "${qt_patches[@]}"; do echo "patched with ${p#"$here"/}"; done
  } >"$qt_prefix/lumbo-build.txt"
  rm -rf "$qt_build" "$qt_src"
fi

# --- the program ---------------------------------------------------------------------------------------
say "building the program with $qt_prefix"
# The link step's JavaScript optimiser needs acorn, which Debian keeps in /usr/share/nodejs; a Node.js
# from elsewhere does not look there, so the link runs with NODE_PATH set (also for a later rebuild
# with cmake --build build-wasm).
# A build folder made with another Qt for WebAssembly (other options) starts afresh: CMake would keep
# that Qt otherwise.
if [ -f "$out/CMakeCache.txt" ] && ! grep -qx "Qt6_DIR:PATH=$qt_prefix/lib/cmake/Qt6" "$out/CMakeCache.txt"; then
  say "the folder $out was built with another Qt; building it afresh"
  find "$out" -mindepth 1 -maxdepth 1 ! -name lumbo-source.tar.gz -exec rm -rf {} +
fi
# The `wasm` preset (CMakePresets.json): Qt's toolchain file, and Qt's automatic import of static plugins
# turned back on (Debian's Qt turns it off for applications; without it the page has no platform plugin,
# "Could not find the Qt platform plugin "wasm""), the link step run with NODE_PATH.
LUMBO_QT_WASM=$qt_prefix cmake --preset wasm -B "$out" || fail "configuring the web build failed"
cmake --build "$out" --parallel "$jobs" --target lumbo || fail "building the web build failed"

# --- the floor -----------------------------------------------------------------------------------------
# The web benchmark's floor (bench/webfloor: one window, one label), with the same Qt and link options.
say "building the benchmark's floor page with $qt_prefix"
"$qt_prefix/bin/qt-cmake" -S bench/webfloor -B "$out/floor" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF "-DCMAKE_CXX_LINKER_LAUNCHER=env;NODE_PATH=$NODE_PATH" >/dev/null ||
  fail "configuring the floor page failed"
cmake --build "$out/floor" --parallel "$jobs" || fail "building the floor page failed"

# --- the page ----------------------------------------------------------------------------------------
# page FOLDER BUILT: our own page around a program (web/), the program and Qt's loader: nothing else is
# served. The build's name versions the files for the service worker (a new build replaces the kept files
# at the next visit); the page shows the progress against lumbo.wasm's size. Compressed copies lie beside
# the files, for a server that sends them as they are (see docs/web.md).
page() {
  local page=$1 bin=$2 f
  rm -rf "$page" && mkdir -p "$page"
  for f in lumbo.js lumbo.wasm qtloader.js; do
    [ -f "$bin/$f" ] || fail "the build left no $bin/$f"
    cp "$bin/$f" "$page/"
  done
  cp web/manifest.webmanifest src/resources/pictures/icon48.png src/resources/pictures/lumbo.png "$page/"
  # What the closing page links: the licences of the program, of Qt and of the fonts, and the source.
  [ -f "$out/lumbo-source.tar.gz" ] || fail "there is no $out/lumbo-source.tar.gz (the page's source)"
  cp LICENSE "$page/LICENSE.txt"
  cp /usr/share/common-licenses/LGPL-3 "$page/LGPL-3.txt"
  cp src/resources/fonts/OFL.txt "$page/OFL.txt"
  cp "$out/lumbo-source.tar.gz" "$page/"
  sed -e "s/@LUMBO_SOURCE@/${LUMBO_WASM_DESCRIBE:-$(git -C "$here" describe --always --dirty 2>/dev/null || echo '?')}/g" \
    -e "s/@LUMBO_QT_VERSION@/$qt_version/g" -e "s/@LUMBO_QT_PACKAGE@/$qt_deb_version/g" web/ended.html >"$page/ended.html"
  build=$(cat "$page/lumbo.wasm" "$page/lumbo.js" "$page/qtloader.js" web/index.html web/sw.js "$page/ended.html" |
    sha256sum | cut -c1-12)
  sed -e "s/@LUMBO_WASM_BYTES@/$(stat -c %s "$page/lumbo.wasm")/g" -e "s/@LUMBO_BUILD@/$build/g" \
    web/index.html >"$page/index.html"
  sed -e "s/@LUMBO_BUILD@/$build/g" web/sw.js >"$page/sw.js"
  for f in "$page"/*.wasm "$page"/*.js "$page"/*.html "$page"/*.webmanifest; do
    gzip -9 -n -k "$f"
    brotli -q 11 -k "$f"
  done
}
page "$out/floor-page" "$out/floor"
page "$out/page" "$out/src"
{
  cat "$qt_prefix/lumbo-build.txt"
  echo "Node.js $(node --version 2>/dev/null || echo '?') (runs emscripten's JavaScript steps)"
  echo "Built on $(. /etc/os-release && echo "$PRETTY_NAME")"
  echo "Lumbó ${LUMBO_WASM_DESCRIBE:-$(git -C "$here" describe --always --dirty 2>/dev/null || echo '?')}, page build $build"
} >"$out/versions.txt"
cat "$out/versions.txt"
say "done: the page is the folder $out/page. Serve it with any web server (opened as a file from the disk,"
say "the browser does not let it load its program), for example"
say "  python3 -m http.server -b 127.0.0.1 -d $out/page 8000   and open http://127.0.0.1:8000/"
