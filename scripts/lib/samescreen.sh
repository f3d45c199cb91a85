# shellcheck shell=bash
# Comparing two screens that Xvfb left in its -fbdir file (XWD format), for scripts/clean-machines.sh.
# Sourced, not run.
#
#   same_screen_pixels A B
#
# succeeds when the two screens have the same size, colours and pixels. The XWD header also carries the
# screen's name, which names the display ("Xvfb vm:0.0"): that depends on which display number was free,
# so the header is compared as far as its fixed fields go and the name is left out.
same_screen_pixels() {
  local a=$1 b=$2 size_a size_b
  size_a=$(od -An -tu4 --endian=big -N4 "$a" 2>/dev/null | tr -d ' ')
  size_b=$(od -An -tu4 --endian=big -N4 "$b" 2>/dev/null | tr -d ' ')
  # 25 fields of four bytes, then the name up to header_size; then the colours and the pixels.
  [ -n "$size_a" ] && [ "$size_a" -ge 100 ] && [ "$size_a" = "$size_b" ] || return 1
  cmp -s -n 100 "$a" "$b" && cmp -s -i "$size_a" "$a" "$b"
}
