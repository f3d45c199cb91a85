# shellcheck shell=bash
# Fetching Qt's source for the builds that make their own Qt (scripts/build-windows.sh for Windows,
# scripts/build-wasm.sh for the web). Sourced, not run; the script that sources it defines say and fail.
#
#   qt_source_fetch VERSION DEST APT_DIR
#
# fetches Debian's source package qt6-base of exactly VERSION (e.g. 6.4.2+dfsg-10) and unpacks it into
# the folder DEST, with Debian's patches applied, as Debian built its own Qt. The package's files are
# downloaded beside DEST; APT_DIR holds apt's lists for the source index. apt-get reads a deb-src list of
# our own there, so that the system's own apt sources stay as they are, and checks the files against the
# archive's signed index with the distribution's keyring; dpkg-source checks them again against the .dsc.
# DEST appears only once the whole tree is unpacked and its changelog names VERSION.

qt_source_fetch() {
  local version=$1 dest=$2 apt=$3 tool missing=() codename keyring archive
  for tool in apt-get dpkg-source dpkg-parsechangelog; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] ||
    fail "fetching Qt's source needs ${missing[*]} (apt-get comes with apt, the others with dpkg-dev)"
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || fail "cannot tell this system's release name from /etc/os-release"
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$(dirname "$dest")"
  if [ ! -r "$keyring" ] && [ -r /usr/share/keyrings/ubuntu-archive-keyring.gpg ]; then
    keyring=/usr/share/keyrings/ubuntu-archive-keyring.gpg archive=http://archive.ubuntu.com/ubuntu
    {
      echo "deb-src [signed-by=$keyring] $archive $codename main universe"
      echo "deb-src [signed-by=$keyring] $archive $codename-updates main universe"
      echo "deb-src [signed-by=$keyring] $archive $codename-security main universe"
    } >"$apt/sources.list"
  else
    [ -r "$keyring" ] || fail "no archive keyring to check Qt's source with ($keyring, from debian-archive-keyring)"
    archive=http://deb.debian.org/debian
    {
      echo "deb-src [signed-by=$keyring] $archive $codename main"
      echo "deb-src [signed-by=$keyring] $archive $codename-updates main"
      echo "deb-src [signed-by=$keyring] $archive-security $codename-security main"
    } >"$apt/sources.list"
  fi
  # The folders belong to whoever runs this, so apt downloads as that user rather than as _apt.
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Dir::Cache::pkgcache=
              -o Dir::Cache::srcpkgcache= -o "APT::Sandbox::User=$(id -un)")
  say "fetching the source of qt6-base $version"
  apt-get "${opts[@]}" -q update || fail "could not read the source index of $archive"
  (cd "$(dirname "$dest")" && apt-get "${opts[@]}" -q source --download-only "qt6-base=$version") ||
    fail "apt-get source qt6-base=$version failed: the archive may no longer hold that version"
  rm -rf "$dest.tmp"
  dpkg-source -x "$(dirname "$dest")/qt6-base_${version#*:}.dsc" "$dest.tmp" >/dev/null ||
    fail "unpacking qt6-base $version with dpkg-source failed"
  [ -x "$dest.tmp/configure" ] && [ "$(dpkg-parsechangelog -l "$dest.tmp/debian/changelog" -S Version)" = "$version" ] ||
    fail "the unpacked source in $dest.tmp is not qt6-base $version"
  rm -rf "$dest" && mv "$dest.tmp" "$dest"
}
