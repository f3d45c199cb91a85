#!/usr/bin/env bash
# Makes a release of Lumbó from a clean checkout of a tagged commit, into dist/:
#   lumbo-V.tar.gz                          the source: git archive of the commit, the source offer that
#                                           the GPL and Qt's LGPL ask for beside the programs below
#   lumbo_V_debian12_amd64.deb              the Debian packages, each built from that tarball in a fresh
#   lumbo_V_debian13_amd64.deb              minimal chroot of its release and checked with lintian
#   lumbo-V-windows-x86_64-setup.exe        the Windows installer and ZIP (scripts/build-windows.sh)
#   lumbo-V-windows-x86_64.zip
#   lumbo-V-web.tar.gz                      the web page's folder (scripts/build-wasm.sh)
#   NEWS                                    the entry of NEWS.md for V
#   SHA256SUMS                              the checksums of all of these
# V is the version in CMakeLists.txt's project(), the one place it is kept; the commit must be tagged vV
# and NEWS.md must have an entry "## V". SOURCE_DATE_EPOCH is the commit's time, so that two releases of
# one commit give the same bytes (docs/packaging.md says how to check).
# A dirty tree, an untagged commit, a missing tool or a failed step stops it with one line that says what
# is wrong (the step's log is kept); everything is made in a folder of its own and moved to dist/ at the
# end, so that dist/ is either the whole release or what it was before.
#
#   sudo scripts/release.sh
#
# Needs root (the chroots) and the package mirror. Environment:
#   LUMBO_RELEASE_WORK   where the source is unpacked and built (default /var/tmp/lumbo-release; a fixed
#                        folder, so that two runs build in the same place)
#   LUMBO_RELEASE_PARTS  for trying it: the parts to make, of "source deb12 deb13 windows web" (default
#                        all); the source tarball, NEWS and SHA256SUMS are always made
#   LUMBO_CHROOTS, LUMBO_MIRROR  as for scripts/clean-machines.sh (base systems are kept there and shared)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
source_tree=$PWD
fail() { echo "release: $*" >&2; exit 1; }

# --- What it is made from -------------------------------------------------------------------------
command -v git >/dev/null 2>&1 || fail "missing tool: git (scripts/install-deps.sh release installs it)"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || fail "$source_tree is not a git checkout"
version=$(sed -n 's/^project(lumbo VERSION \([0-9][0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "CMakeLists.txt's project() names no version"
[ -z "$(git status --porcelain --untracked-files=normal)" ] ||
  fail "the tree is not clean ($(git status --porcelain | head -n 1 | cut -c4-) and more): commit or remove the changes first"
tags=$(git tag --points-at HEAD)
[ -n "$tags" ] || fail "the commit $(git rev-parse --short HEAD) is not tagged: tag it v$version first"
grep -qx "v$version" <<<"$tags" || fail "the commit's tag ($(tr '\n' ' ' <<<"$tags" | sed 's/ $//')) is not v$version, the version in CMakeLists.txt"
news=$(awk -v v="$version" '/^## / { on = ($2 == v) } on' NEWS.md 2>/dev/null)
[ -n "$news" ] || fail "NEWS.md has no entry \"## $version\""
commit=$(git rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH

parts=${LUMBO_RELEASE_PARTS:-deb12 deb13 windows web}
has() { [[ " $parts " == *" $1 "* ]]; }
for part in $parts; do
  case "$part" in source | deb12 | deb13 | windows | web) ;; *) fail "unknown part '$part' in LUMBO_RELEASE_PARTS (source deb12 deb13 windows web)" ;; esac
done
needed=(tar gzip sha256sum)
if has deb12 || has deb13; then needed+=(debootstrap chroot mount); fi
if has windows; then needed+=(cmake cpack ninja makensis x86_64-w64-mingw32-g++-posix convert osslsigncode); fi
if has web; then needed+=(debootstrap chroot mount); fi
for tool in "${needed[@]}"; do
  command -v "$tool" >/dev/null 2>&1 ||
    fail "missing tool: $tool (scripts/install-deps.sh release windows installs what a release needs)"
done
if has deb12 || has deb13 || has web; then
  [ "$(id -u)" -eq 0 ] || fail "not root: the chroots the packages and the web page are built in need root"
fi

# --- Where it is made -----------------------------------------------------------------------------
work=${LUMBO_RELEASE_WORK:-/var/tmp/lumbo-release}
case "$work/" in "$source_tree"/*) fail "LUMBO_RELEASE_WORK must lie outside the source tree" ;; esac
staging=$(mktemp -d "$source_tree/.dist.XXXXXX") || fail "cannot make a folder beside dist/"
root=${LUMBO_CHROOTS:-/var/tmp/lumbo-chroots}
mirror=${LUMBO_MIRROR:-http://deb.debian.org/debian}
. scripts/lib/chroot.sh
finish() { cleanup; rm -rf "$staging"; }
trap finish EXIT
rm -rf "$work" && mkdir -p "$work/logs" || fail "cannot make $work"
# step NAME COMMAND...: one line, the output in the step's log; a failed step ends the release.
step() {
  local label=$1 log="$work/logs/$1.log" started=$SECONDS
  shift
  if "$@" >"$log" 2>&1; then
    printf 'release: %-10s %4d s  %s\n' "$label" $((SECONDS - started)) "$(tail -n 1 "$log" | cut -c1-90)"
  else
    fail "$label failed (log: $log)"
  fi
}

name=lumbo-$version
echo "release: Lumbó $version, commit $commit, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, parts: $parts"

# The source of the exact commit; everything else is built from it, unpacked in one fixed folder.
source_tarball() {
  git archive --format=tar --prefix="$name/" "$commit" | gzip -9 -n >"$staging/$name.tar.gz" &&
    tar -xzf "$staging/$name.tar.gz" -C "$work" && echo "$name.tar.gz: $(stat -c %s "$staging/$name.tar.gz") bytes"
}
step source source_tarball
tree=$work/$name

# deb RELEASE NUMBER: the package built in a fresh chroot of that release from the tarball, lintian-clean.
deb() {
  local release=$1 number=$2 dir="$root/release-$1" deb
  mkdir -p "$root"
  base "$release" && fresh "$release" "$dir" || return 1
  cp "$staging/$name.tar.gz" "$dir/root/" &&
    inside "$dir" SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" sh -c "
      set -e
      cd /root && rm -rf '$name' && tar -xzf '$name.tar.gz' && cd '$name'
      scripts/install-deps.sh package
      cmake --preset release
      cmake --build --preset release
      cd build-release && cpack -G DEB
      lintian --fail-on error,warning lumbo_*.deb" || { unmount_chroot "$dir"; return 1; }
  deb=$(ls "$dir/root/$name"/build-release/lumbo_*_amd64.deb) &&
    cp "$deb" "$staging/lumbo_${version}_debian${number}_amd64.deb" || { unmount_chroot "$dir"; return 1; }
  unmount_chroot "$dir"
  rm -rf "$dir"
  echo "lumbo_${version}_debian${number}_amd64.deb: lintian finds no error or warning"
}
has deb12 && step debian12 deb bookworm 12
has deb13 && step debian13 deb trixie 13

windows() {
  "$tree/scripts/build-windows.sh" &&
    cp "$tree/build-windows/$name-windows-x86_64-setup.exe" "$tree/build-windows/$name-windows-x86_64.zip" "$staging/"
}
has windows && step windows windows

# The page's folder as it is served, with the times and owners of the commit rather than of the build.
web() {
  "$tree/scripts/build-wasm.sh" &&
    tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner --mode='u+rwX,go+rX,go-w' \
      --format=gnu --transform="s,^page,$name-web," -C "$tree/build-wasm" -cf - page | gzip -9 -n >"$staging/$name-web.tar.gz" &&
    echo "$name-web.tar.gz: $(stat -c %s "$staging/$name-web.tar.gz") bytes"
}
has web && step web web

printf '%s\n' "$news" >"$staging/NEWS"
(cd "$staging" && ls | grep -v -x -e SHA256SUMS | LC_ALL=C sort | xargs sha256sum >SHA256SUMS) ||
  fail "writing SHA256SUMS failed"
# dist/ is replaced whole, at the end.
chmod 755 "$staging"
rm -rf dist && mv "$staging" dist || fail "cannot move the release into dist/"
echo "release: dist/ holds Lumbó $version:"
sed 's/^/  /' dist/SHA256SUMS
