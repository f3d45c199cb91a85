#!/usr/bin/env bash
# scripts/release.sh on bad input, in a small git repository of its own (the release script, a
# CMakeLists.txt with a version and NEWS.md): a dirty tree, an untagged commit, a tag of another version,
# no NEWS entry and a missing tool each stop it with one line that says what is wrong, a status other
# than 0, and dist/ as it was (here a marker file) with no folder of the release left beside it. A step
# that fails does the same. Then the part that needs no chroot: two runs on the tagged commit give the
# same source tarball, NEWS and SHA256SUMS.
set -uo pipefail
source_root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fault() { echo "FAIL: $*"; faults=$((faults + 1)); }

repo=$work/repo
mkdir -p "$repo/scripts/lib" "$repo/dist"
cp "$source_root/scripts/release.sh" "$repo/scripts/"
cp "$source_root/scripts/lib/chroot.sh" "$repo/scripts/lib/"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(lumbo VERSION 9.8.7 LANGUAGES CXX)\n' >"$repo/CMakeLists.txt"
printf '# News\n\n## 9.8.7\n\n- A version of the test.\n\n## 9.8.6\n\n- An earlier one.\n' >"$repo/NEWS.md"
# A step that fails: the Windows build.
printf '#!/bin/sh\necho "the Windows build broke" >&2\nexit 1\n' >"$repo/scripts/build-windows.sh"
chmod +x "$repo/scripts/build-windows.sh"
printf '/dist/\n/.dist.*/\n' >"$repo/.gitignore"
git() { command git -C "$repo" -c user.name=Test -c user.email=test@example.org "$@"; }
git init -q && git add -A && git commit -q -m "a release to try" || { echo "FAIL: git"; exit 1; }
echo 'the release before' >"$repo/dist/marker"

# The tools a release runs: the ordinary ones linked from this system, the builders as stand-ins that
# do nothing; nothing else is on the PATH.
tools=$work/tools
mkdir -p "$tools" "$work/user"
for tool in bash sh env git sed awk grep tar gzip sha256sum mktemp rm mkdir cp mv ls cat head tail cut tr sort \
            xargs stat chmod id dirname find wc; do
  ln -s "$(type -P "$tool")" "$tools/$tool" || { echo "FAIL: no $tool here"; exit 1; }
done
for tool in debootstrap chroot mount cmake cpack ninja makensis x86_64-w64-mingw32-g++-posix convert osslsigncode; do
  printf '#!/bin/sh\nexit 0\n' >"$tools/$tool"
  chmod +x "$tools/$tool"
done
# A user who is not root.
printf '#!/bin/sh\necho 1000\n' >"$work/user/id" && chmod +x "$work/user/id"

# release EXPECTED-WORDS [VAR=VALUE...]: runs the release; it must fail, say the words in one line and
# leave dist/ as it was.
release_fails() {
  local words=$1 out status
  shift
  out=$(env PATH="$tools" "$@" LUMBO_RELEASE_WORK="$work/build" "$tools/bash" "$repo/scripts/release.sh" 2>&1)
  status=$?
  [ "$status" -ne 0 ] || fault "$words: the release succeeded"
  [ "$(grep -c . <<<"$out")" -le 3 ] && grep -q "^release: .*$words" <<<"$out" ||
    fault "$words: it said: $out"
  [ "$(grep -c '^release: .*\(not\|no\|missing\|failed\)' <<<"$out")" = 1 ] || fault "$words: not one line says what is wrong: $out"
  [ "$(ls -A "$repo/dist")" = marker ] && [ "$(cat "$repo/dist/marker")" = 'the release before' ] ||
    fault "$words: dist/ holds $(ls -A "$repo/dist" | tr '\n' ' ')"
  [ -z "$(find "$repo" -maxdepth 1 -name '.dist.*')" ] || fault "$words: a half-made release is left: $(find "$repo" -maxdepth 1 -name '.dist.*')"
}

release_fails "is not tagged: tag it v9.8.7"
git tag v9.8.6
release_fails "tag (v9.8.6) is not v9.8.7"
git tag -d v9.8.6 >/dev/null && git tag v9.8.7
echo 'a change' >>"$repo/NEWS.md"
release_fails "the tree is not clean (NEWS.md"
git checkout -q NEWS.md
echo 'left here' >"$repo/stray.txt"
release_fails "the tree is not clean (stray.txt"
rm "$repo/stray.txt"
rm "$tools/makensis"
release_fails "missing tool: makensis" LUMBO_RELEASE_PARTS=windows
printf '#!/bin/sh\nexit 0\n' >"$tools/makensis" && chmod +x "$tools/makensis"
release_fails "not root: the chroots" LUMBO_RELEASE_PARTS=deb12 PATH="$work/user:$tools"
release_fails "windows failed" LUMBO_RELEASE_PARTS=windows
release_fails "unknown part 'mac'" LUMBO_RELEASE_PARTS=mac
sed -i 's/^## 9.8.7$/## 9.8.5/' "$repo/NEWS.md" && git commit -q -am "no entry" && git tag -f v9.8.7 >/dev/null
release_fails "NEWS.md has no entry \"## 9.8.7\""
sed -i 's/^## 9.8.5$/## 9.8.7/' "$repo/NEWS.md" && git commit -q -am "the entry again" && git tag -f v9.8.7 >/dev/null

# The source alone, twice: the same bytes, and dist/ replaced whole.
for run in 1 2; do
  out=$(env PATH="$tools" LUMBO_RELEASE_PARTS=source LUMBO_RELEASE_WORK="$work/build" "$tools/bash" "$repo/scripts/release.sh" 2>&1) ||
    fault "the source release failed: $out"
  cp "$repo/dist/SHA256SUMS" "$work/sums-$run" 2>/dev/null
  sleep 1
done
[ "$(ls -A "$repo/dist" | tr '\n' ' ')" = "NEWS SHA256SUMS lumbo-9.8.7.tar.gz " ] || fault "dist/ holds $(ls -A "$repo/dist" | tr '\n' ' ')"
(cd "$repo/dist" && sha256sum --quiet -c SHA256SUMS) || fault "SHA256SUMS does not match dist/"
cmp -s "$work/sums-1" "$work/sums-2" || fault "two runs differ: $(diff "$work/sums-1" "$work/sums-2" | tr '\n' ' ')"
[ "$(cat "$repo/dist/NEWS")" = "$(printf '## 9.8.7\n\n- A version of the test.\n')" ] || fault "NEWS is: $(cat "$repo/dist/NEWS")"
tar -tzf "$repo/dist/lumbo-9.8.7.tar.gz" | grep -qx 'lumbo-9.8.7/CMakeLists.txt' || fault "the source tarball lacks lumbo-9.8.7/CMakeLists.txt"

if [ "$faults" -eq 0 ]; then echo "release inputs: all cases pass"; else echo "release inputs: $faults fault(s)"; fi
[ "$faults" -eq 0 ]
