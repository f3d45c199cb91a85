#!/usr/bin/env bash
# Tries Lumbó as a new user would, on fresh minimal Debian systems (debootstrap --variant=minbase): for each
# release, in one fresh chroot, ./run.sh (set-up, build, start), ./test.sh and docs/packaging.md's packaging
# commands with lintian on the package; then, in another fresh chroot, installs the package, checks that
# the program starts and that its main menu is pixel for pixel the build tree's (so the fonts resolve as
# the layouts expect), and removes the package again. When both releases were run, each release's package
# is also tried on the other release (a later release's package must be refused by an earlier one). One
# line per step; the logs stay in the chroot folder.
#
#   sudo scripts/clean-machines.sh [RELEASE...]          (default: bookworm trixie)
#   sudo scripts/clean-machines.sh --try DEB RELEASE...  only installs, starts and removes a package
#
# Needs root, debootstrap and the package mirror; takes from minutes to half an hour per release. The
# settings come from the environment:
#   LUMBO_CHROOTS   folder for the chroots and logs (default /var/tmp/lumbo-chroots); a base system made
#                   by debootstrap is kept there as base-RELEASE and copied for every fresh chroot
#   LUMBO_MIRROR    the Debian mirror (default http://deb.debian.org/debian)
#   LUMBO_DISPLAY   the X display to start Xvfb on for the picture checks, ":103" or "103" (default: a
#                   free one)
#   LUMBO_KEEP=1    keeps the chroots, the package installed again after the removal (for screenshots)
#   LUMBO_SANITIZE, LUMBO_FUZZ, LUMBO_FUZZ_SECONDS are handed to ./test.sh
set -uo pipefail
cd "$(dirname "$0")/.."
source_tree=$PWD
. scripts/lib/samescreen.sh
root=${LUMBO_CHROOTS:-/var/tmp/lumbo-chroots}
display=${LUMBO_DISPLAY:-}
[ -z "$display" ] || display=:${display#:}
mirror=${LUMBO_MIRROR:-http://deb.debian.org/debian}
try=""
if [ "${1:-}" = --try ]; then try=$(realpath "${2:?--try needs a .deb}"); shift 2; fi
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)
[ "$(id -u)" -eq 0 ] || { echo "clean-machines: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "clean-machines: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }
case "$root" in "$source_tree"/*) echo "clean-machines: LUMBO_CHROOTS must lie outside the source tree" >&2; exit 2 ;; esac
mkdir -p "$root/logs"

failures=0
# step RELEASE NAME COMMAND...: runs one step, logs it and prints one line.
step() {
  local release=$1 name=$2 log started rc
  shift 2
  log=${name//[^A-Za-z0-9.]/-}
  log="$root/logs/$release-${log#.}.log"
  started=$SECONDS
  "$@" >"$log" 2>&1
  rc=$?
  if [ $rc -eq 0 ]; then
    printf 'PASS  %-8s %-28s %4d s  %s\n' "$release" "$name" $((SECONDS - started)) "$(tail -n 1 "$log" | cut -c1-90)"
  else
    printf 'FAIL  %-8s %-28s %4d s  see %s\n' "$release" "$name" $((SECONDS - started)) "$log"
    failures=$((failures + 1))
  fi
  return $rc
}

# base, fresh, inside, unmount_chroot and cleanup.
. scripts/lib/chroot.sh
trap cleanup EXIT

copy_tree() {
  local dir=$1
  mkdir -p "$dir/root/lumbo"
  # The files of the tree as they stand, without build folders or other ignored files.
  (cd "$source_tree" && git ls-files -z --cached --others --exclude-standard | xargs -0 -I{} sh -c 'test -e "{}" && printf "%s\0" "{}"' \
    | tar --null -T - -cf -) | tar -xf - -C "$dir/root/lumbo" && echo "$(find "$dir/root/lumbo" -type f | wc -l) files copied"
}

# ./run.sh: set-up and build, then the program runs; it passes when the program is still up 3 s later.
run_sh() {
  local dir=$1
  inside "$dir" sh -c '
    cd /root/lumbo && QT_QPA_PLATFORM=offscreen ./run.sh & pid=$!
    # run.sh ends by exec-ing the program in its own process.
    while kill -0 $pid 2>/dev/null; do
      case $(readlink /proc/$pid/exe) in */build/src/lumbo) break ;; esac
      sleep 0.5
    done
    kill -0 $pid 2>/dev/null || { wait $pid; echo "run.sh ended with $? before the program ran"; exit 1; }
    sleep 3
    kill -0 $pid 2>/dev/null || { echo "the program ended within 3 s"; exit 1; }
    kill $pid; wait $pid
    echo "run.sh built the program, which was still running after 3 s"'
}

test_sh() {
  local dir=$1
  inside "$dir" LUMBO_SANITIZE="${LUMBO_SANITIZE:-1}" LUMBO_FUZZ="${LUMBO_FUZZ:-1}" \
    LUMBO_FUZZ_SECONDS="${LUMBO_FUZZ_SECONDS:-15}" /root/lumbo/test.sh
}

package() {
  local dir=$1 release=$2
  inside "$dir" sh -c '
    set -e
    cd /root/lumbo
    scripts/install-deps.sh package
    cmake --preset release
    cmake --build --preset release
    cd build-release && cpack -G DEB' || return 1
  cp "$dir"/root/lumbo/build-release/lumbo_*.deb "$root/lumbo-$release.deb" && echo "made $root/lumbo-$release.deb"
}

lint() {
  local dir=$1
  # Errors and warnings fail; the informational tags are listed in the log.
  inside "$dir" sh -c 'lintian --info --display-info --pedantic /root/lumbo/build-release/lumbo_*.deb; \
    lintian --fail-on error,warning /root/lumbo/build-release/lumbo_*.deb >/dev/null' || return 1
  echo "lintian: no error or warning ($(grep -c '^[IP]:' "$root/logs/$2-lintian.log" || true) informational tags, see the log)"
}

# screen DIR PROGRAM OUT: the screen of a private Xvfb in the chroot 3 s after PROGRAM started (the main
# menu over the background window; no pointer drawn), copied to OUT; fails when the program said anything
# on stderr.
screen() {
  local dir=$1 program=$2 out=$3
  inside "$dir" sh -c 'command -v Xvfb >/dev/null || apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends xvfb xauth' \
    >/dev/null || return 1
  inside "$dir" sh -c '
    rm -rf /tmp/fb && mkdir -p /tmp/fb
    if [ -n "$0" ]; then Xvfb "$0" -fbdir /tmp/fb -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -nocursor & x=$!; d=$0; sleep 1
    else exec 3>/tmp/display; Xvfb -displayfd 3 -fbdir /tmp/fb -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -nocursor & x=$!
         while [ ! -s /tmp/display ]; do sleep 0.1; done; d=:$(cat /tmp/display); fi
    DISPLAY=$d QT_QPA_PLATFORM=xcb "$1" 2>/tmp/program.err & p=$!
    sleep 3
    cp /tmp/fb/Xvfb_screen0 /tmp/screen.xwd
    kill $p $x; wait $p $x 2>/dev/null
    if [ -s /tmp/program.err ]; then echo "the program said:"; cat /tmp/program.err; exit 1; fi
    true' "${display}" "$program" || return 1
  cp "$dir/tmp/screen.xwd" "$out" && echo "screen saved as $out"
}

install_package() {
  local dir=$1 deb=$2
  cp "$deb" "$dir/root/lumbo.deb"
  inside "$dir" sh -c 'apt-get -o DPkg::Lock::Timeout=900 update -q && apt-get -o DPkg::Lock::Timeout=900 install -y -q /root/lumbo.deb' || return 1
  echo "installed with $(inside "$dir" dpkg-query -W -f='${Depends}' lumbo)"
}

starts_offscreen() {
  local dir=$1
  inside "$dir" sh -c 'QT_QPA_PLATFORM=offscreen lumbo 2>/tmp/offscreen.err & p=$!; sleep 3
    kill -0 $p || { echo "lumbo ended within 3 s"; cat /tmp/offscreen.err; exit 1; }
    kill $p; wait $p
    if [ -s /tmp/offscreen.err ]; then cat /tmp/offscreen.err; exit 1; fi
    echo "/usr/bin/lumbo ran for 3 s on the offscreen platform and said nothing"'
}

same_screen() {
  local reference=$1 screen=$2
  [ -s "$reference" ] || { echo "no screen of the build tree to compare with"; return 1; }
  # (The screens' headers name the display each was taken on, a free one; that is left out.)
  if same_screen_pixels "$reference" "$screen"; then
    echo "the installed program's main menu is pixel for pixel the build tree's"
  else
    echo "the screens differ: $reference $screen (view them with: display FILE)"
    return 1
  fi
}

remove_package() {
  local dir=$1
  inside "$dir" sh -c 'apt-get -o DPkg::Lock::Timeout=900 remove -y -q lumbo && ! test -e /usr/bin/lumbo && ! dpkg-query -W lumbo 2>/dev/null | grep -q .' \
    || return 1
  echo "removed; /usr/bin/lumbo is gone"
}

# try_package RELEASE DEB LABEL REFERENCE: a fresh chroot of RELEASE, the package installed, started,
# compared (when a reference screen is given) and removed.
try_package() {
  local release=$1 deb=$2 label=$3 reference=$4 dir="$root/install-$1"
  step "$release" "$label: fresh chroot" fresh "$release" "$dir" || return 1
  if step "$release" "$label: install" install_package "$dir" "$deb"; then
    step "$release" "$label: starts" starts_offscreen "$dir"
    if [ -n "$reference" ]; then
      step "$release" "$label: X11 screen" screen "$dir" /usr/bin/lumbo "$root/installed-$release.xwd" \
        && step "$release" "$label: fonts as built" same_screen "$reference" "$root/installed-$release.xwd"
    fi
    step "$release" "$label: remove" remove_package "$dir"
    [ "${LUMBO_KEEP:-0}" = 1 ] && step "$release" "$label: installed again" install_package "$dir" "$deb"
  fi
  unmount_chroot "$dir"
  [ "${LUMBO_KEEP:-0}" = 1 ] || rm -rf "$dir"
}

if [ -n "$try" ]; then
  for release in "${releases[@]}"; do
    step "$release" "debootstrap minbase" base "$release" && try_package "$release" "$try" "$(basename "$try")" ""
  done
  echo "clean-machines: $failures step(s) failed"
  [ "$failures" -eq 0 ]
  exit
fi

made=()
for release in "${releases[@]}"; do
  step "$release" "debootstrap minbase" base "$release" || continue
  dir="$root/build-$release"
  step "$release" "fresh chroot" fresh "$release" "$dir" || continue
  step "$release" "copy the source tree" copy_tree "$dir" || continue
  if step "$release" "./run.sh" run_sh "$dir"; then
    step "$release" "./test.sh" test_sh "$dir"
    if step "$release" "package" package "$dir" "$release"; then
      made+=("$release")
      step "$release" "lintian" lint "$dir" "$release"
      step "$release" "build tree's X11 screen" screen "$dir" /root/lumbo/build/src/lumbo "$root/built-$release.xwd"
    fi
  fi
  unmount_chroot "$dir"
  [ "${LUMBO_KEEP:-0}" = 1 ] || rm -rf "$dir"
  if [[ " ${made[*]} " == *" $release "* ]]; then
    try_package "$release" "$root/lumbo-$release.deb" "package" "$root/built-$release.xwd"
  fi
done

# Which release's package installs on which: each package on the other releases of this run. A package
# needs at least the libraries of the release it was built on, so on an earlier release it must be refused
# (the README says so); that it is, is the step's pass.
debian_order=(bullseye bookworm trixie forky)
release_rank() { local i; for i in "${!debian_order[@]}"; do [ "${debian_order[$i]}" = "$1" ] && echo "$i" && return; done; echo 99; }
refused_install() { # DIR DEB
  local out
  if out=$(install_package "$@" 2>&1); then
    echo "$out"
    echo "it installed, but it needs the libraries of the later release it was built on"
    return 1
  fi
  echo "$out"
  echo "refused, as a package from a later release must be: $(grep -m1 -o 'Depends: .*' <<<"$out" || true)"
}
for built in "${made[@]}"; do
  for other in "${made[@]}"; do
    [ "$built" = "$other" ] && continue
    if [ "$(release_rank "$built")" -gt "$(release_rank "$other")" ]; then
      dir="$root/install-$other"
      step "$other" "$built package: fresh chroot" fresh "$other" "$dir" &&
        step "$other" "$built package: refused" refused_install "$dir" "$root/lumbo-$built.deb"
      unmount_chroot "$dir"
      [ "${LUMBO_KEEP:-0}" = 1 ] || rm -rf "$dir"
    else
      try_package "$other" "$root/lumbo-$built.deb" "$built package" ""
    fi
  done
done

echo "clean-machines: $failures step(s) failed"
[ "$failures" -eq 0 ]
