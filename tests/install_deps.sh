#!/usr/bin/env bash
# scripts/install-deps.sh on a machine where nothing is installed yet, seen through stand-ins for
# dpkg-query, apt-get, sudo and id: what it prints with INSTALL_DEPS_PRINT=1, what it runs as root and
# through sudo, and what it tells a user with neither are the same commands, and every package is named
# once however many groups share it.
set -uo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/scripts/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fault() { echo "FAIL: $*"; faults=$((faults + 1)); }

# stand-ins: bin/ has no sudo, bin-sudo/ adds one
mkdir -p "$work/bin" "$work/bin-sudo"
ln -s "$(command -v grep)" "$work/bin/grep"
printf '#!%s\nexit 1\n' "$BASH" > "$work/bin/dpkg-query"
printf '#!%s\necho "apt-get $*" >> "$LOG"\n' "$BASH" > "$work/bin/apt-get"
printf '#!%s\necho "${FAKE_UID:-0}"\n' "$BASH" > "$work/bin/id"
printf '#!%s\necho -n "sudo " >> "$LOG"\nexec "$@"\n' "$BASH" > "$work/bin-sudo/sudo"
chmod +x "$work"/bin/* "$work"/bin-sudo/*

run() { # run UID PATH [groups...]: output of the script in $work/out, its status returned
  local uid=$1 path=$2; shift 2
  : > "$work/log"
  LOG="$work/log" FAKE_UID=$uid PATH="$path" "$BASH" "$script" "$@" > "$work/out" 2>&1
}

for groups in "" "test desktop" "test desktop shots wine"; do
  # shellcheck disable=SC2086 # the groups are words
  set -- $groups
  label="groups '${groups:-none}'"

  INSTALL_DEPS_PRINT=1 run 0 "$work/bin" "$@" || fault "$label: print mode failed: $(cat "$work/out")"
  printed=$(cat "$work/out")
  [ -s "$work/log" ] && fault "$label: print mode ran apt-get"
  install_line=$(sed -n 2p "$work/out")
  case "$install_line" in
    "apt-get "*" install -y -q --no-install-recommends "*) ;;
    *) fault "$label: the install command is not apt-get install --no-install-recommends: $install_line" ;;
  esac
  # shellcheck disable=SC2086
  dups=$(printf '%s\n' ${install_line#*--no-install-recommends } | sort | uniq -d)
  [ -z "$dups" ] || fault "$label: packages named more than once: $dups"

  run 0 "$work/bin" "$@" || fault "$label: the run as root failed: $(cat "$work/out")"
  [ "$(cat "$work/log")" = "$printed" ] || fault "$label: as root it ran
$(cat "$work/log")
but printed
$printed"

  INSTALL_DEPS_PRINT=1 run 1000 "$work/bin-sudo:$work/bin" "$@"
  printed_sudo=$(cat "$work/out")
  run 1000 "$work/bin-sudo:$work/bin" "$@" || fault "$label: the run through sudo failed: $(cat "$work/out")"
  [ "$(cat "$work/log")" = "$printed_sudo" ] || fault "$label: through sudo it ran
$(cat "$work/log")
but printed
$printed_sudo"

  if run 1000 "$work/bin" "$@"; then fault "$label: without root and sudo it did not fail"; fi
  [ -s "$work/log" ] && fault "$label: without root and sudo it ran apt-get"
  told=$(sed -n 's/^  //p' "$work/out")
  [ "$told" = "$(sed -n 1p <<< "$printed") && $install_line" ] || fault "$label: without root and sudo it says
$(cat "$work/out")
where it would run
$printed"
done

[ "$faults" -eq 0 ] && echo "install-deps: the commands printed are the commands run"
exit $((faults > 0))
