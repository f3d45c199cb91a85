#!/usr/bin/env bash
# Installs, on Debian 12+ or Ubuntu 24.04+, the packages that Lumbó needs, skipping those already present.
# Uses sudo when not run as root. Without arguments: what building and running need (./run.sh). Groups
# add to that:
#   test     the test suite, the benchmarks, the sanitizer and fuzzing builds, packaging and the format
#            check (./test.sh)
#   package  making the Debian package and checking it (cpack -G DEB, lintian)
#   shots    screenshots under Xvfb with a window manager
# (the full list is below). With --only first, only the named groups, without what building and running
# need (for a system that builds nothing but the web page, for example).
# INSTALL_DEPS_PRINT=1 prints the commands that would be run, one a line, and runs none.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
)
if [ "${1:-}" = --only ]; then
  packages=()
  shift
fi
# Groups: "test" for the tests, benchmarks and fuzzing; "package" for making and checking the Debian package;
# "shots" for screenshots under Xvfb; "format" for the format targets; "desktop" for the tests that run the
# program under a real window manager (a private Xvfb with openbox, read through XCB, driven with xdotool
# and xclip, its monitors set with xrandr, and heard over an AT-SPI bus of its own) and on Wayland itself
# (a headless sway with Qt's Wayland platform, driven with wtype, its clipboard offered with wl-clipboard);
# "windows" for the Windows cross-build (scripts/build-windows.sh); "wine" for running the Windows build
# under Wine on a private X server; "web" for the browser test of the web build; "wasm" for building the
# web page (scripts/build-wasm.sh, on Debian 13 or later) and "chroot" for making the Debian 13 system it
# builds in on an earlier release; "release" for scripts/release.sh.
for group in "$@"; do
  case "$group" in
    # Node.js checks the web page's scripts (tests/web_scripts.cmake), unless it is there already.
    test) packages+=(fonts-dejavu-core libbenchmark-dev libxcb1-dev libxcb-damage0-dev desktop-file-utils appstream
                     dpkg-dev file clang libclang-rt-dev clang-format libhunspell-dev hunspell-hu)
          command -v node >/dev/null 2>&1 || packages+=(nodejs) ;;
    package) packages+=(dpkg-dev file lintian) ;;
    shots) packages+=(xvfb openbox imagemagick xdotool) ;;
    format) packages+=(clang-format) ;;
    desktop) packages+=(xvfb openbox xdotool xclip x11-xserver-utils libxcb1-dev sway qt6-wayland wtype wl-clipboard
                        at-spi2-core python3-pyatspi dbus-daemon) ;;
    # ImageMagick draws the installer's welcome and finish picture.
    windows) packages+=(g++-mingw-w64-x86-64-posix dpkg-dev nsis osslsigncode debian-archive-keyring imagemagick) ;;
    # emscripten brings clang, lld, binaryen and node-acorn (its JavaScript optimiser parses with acorn);
    # dpkg-dev unpacks the Qt source package and patch applies our changes; brotli makes the compressed
    # copies of the page's files; fontTools cuts the faces down to the page's characters; the rest builds Qt
    # and the program.
    wasm) packages+=(emscripten node-acorn dpkg-dev cmake ninja-build python3 python3-fonttools qt6-base-dev
                     qt6-base-dev-tools xz-utils patch debian-archive-keyring brotli) ;;
    chroot) packages+=(debootstrap debian-archive-keyring) ;;
    # scripts/release.sh: git for the tag and the source tarball, debootstrap for the chroots the Debian
    # packages are built in (the Windows and web builds install what they need themselves).
    release) packages+=(git debootstrap debian-archive-keyring) ;;
    wine) packages+=(wine wine64 xvfb openbox xdotool x11-utils x11-xkb-utils xclip imagemagick openssl) ;;
    # The browser test of the web build: Chromium, and Node.js with npm unless they are there already
    # (for example from another source than Debian's).
    web)
      packages+=(chromium)
      command -v node >/dev/null 2>&1 || packages+=(nodejs)
      command -v npm >/dev/null 2>&1 || packages+=(npm)
      ;;
    *) echo "install-deps: unknown group '$group' (test, package, shots, format, desktop, windows, wine, web, wasm, chroot, release)" >&2; exit 2 ;;
  esac
done

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: this is not a Debian or Ubuntu system, so nothing is installed here. The build needs" >&2
  echo "  Qt 6.4 or later (Core, Gui, Widgets, Test), CMake 3.25+, Ninja and a C++20 compiler; the tests also" >&2
  echo "  desktop-file-utils and appstream (their checks are skipped without them), the fuzzing clang." >&2
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  # Groups share packages; each is named once.
  case " ${missing[*]:-} " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: these packages are missing and there is no apt-get to install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install Qt 6 (base development files, 6.4 or later), CMake 3.25+, Ninja and a C++20 compiler with" >&2
  echo "your system's package manager, then run this command again." >&2
  exit 1
fi

# What is run, and what is printed when it cannot be run: the same words.
export DEBIAN_FRONTEND=noninteractive
lock=(-o DPkg::Lock::Timeout=900)   # other installs may be running at the same moment
update=(apt-get "${lock[@]}" update -q)
install=(apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}")

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
    echo "install-deps: not root and no sudo; as root, run:" >&2
    echo "  ${update[*]} && ${install[*]}" >&2
    exit 1
  fi
fi

if [ "${INSTALL_DEPS_PRINT:-0}" = 1 ]; then
  echo "${sudo[*]}${sudo[*]:+ }${update[*]}"
  echo "${sudo[*]}${sudo[*]:+ }${install[*]}"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if ! "${sudo[@]}" "${update[@]}" || ! "${sudo[@]}" "${install[@]}"; then
  echo "install-deps: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
