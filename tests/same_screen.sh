#!/usr/bin/env bash
# scripts/lib/samescreen.sh on small XWD files: two screens alike but for the display in the name are
# the same; a pixel, the size or the colours apart are not.
set -uo pipefail
. "$(cd "$(dirname "$0")/.." && pwd)/scripts/lib/samescreen.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
# be32 N...: each number as four bytes, the most significant first.
be32() {
  local n
  for n in "$@"; do
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((n >> 24 & 255)) $((n >> 16 & 255)) $((n >> 8 & 255)) $((n & 255)))"
  done
}
# xwd FILE NAME WIDTH PIXEL COLOURS: a screen of two rows WIDTH pixels wide, every pixel PIXEL (32 bits).
xwd() {
  local file=$1 name=$2 width=$3 pixel=$4 colours=$5 i
  {
    be32 $((100 + ${#name} + 1)) 7 2 24 "$width" 2 0 1 32 1 32 32 $((width * 4)) 4 16711680 65280 255 8 256 \
      "$colours" "$width" 2 0 0 0
    printf '%s\0' "$name"
    head -c $((colours * 12)) /dev/zero
    for ((i = 0; i < width * 2; i++)); do be32 "$pixel"; done
  } >"$work/$file"
}
check() { # WANT A B WHAT
  local got=different
  same_screen_pixels "$work/$2" "$work/$3" && got=same
  [ "$got" = "$1" ] || { echo "FAIL: $4: $got, should be $1"; faults=$((faults + 1)); }
}
xwd a "Xvfb vm:0.0" 4 16777215 2
xwd b "Xvfb vm:2.0" 4 16777215 2
xwd c "Xvfb vm:0.0" 4 16777214 2
xwd d "Xvfb vm:0.0" 5 16777215 2
xwd e "Xvfb vm:0.0" 4 16777215 3
xwd f "Xvfb vm:12.0" 4 16777215 2
check same a a "one screen"
check same a b "the display apart"
check different a c "a pixel apart"
check different a d "another width"
check different a e "other colours"
check different a f "a longer name (another header)"
: >"$work/empty"
check different a empty "an empty file"
[ $faults -eq 0 ] && echo "same_screen: all cases as expected"
[ $faults -eq 0 ]
