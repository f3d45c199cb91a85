#!/usr/bin/env bash
# The frames and sizes of the fixed-size windows of the Windows build under Wine, at 96, 120 and 144 DPI
# (a fresh Wine prefix on a private X server with openbox for each): the splash, the main menu and the
# word drill must scale by 1.25 and 1.5 from their sizes at 96 DPI; the main menu and the word drill
# must offer the window manager no resizing (no resize action, the smallest and largest size equal to
# the size), and a drag on the corner of their frame must change nothing. At 96 DPI it also traces how
# Wine reads the application manifest of lumbo.exe.
# Usage: tests/wine/frames.sh [path/to/lumbo.exe]; LUMBO_WINE_SHOTS=FOLDER keeps screenshots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:-$here/../../build-windows/lumbo.exe}")
[ -f "$exe" ] || { echo "frames: no $exe (scripts/build-windows.sh builds it)" >&2; exit 1; }
"$here/../../scripts/install-deps.sh" wine >&2 || { echo "frames: installing Wine failed" >&2; exit 1; }
. "$here/session.sh"

checks=0
app=
cleanup() { [ -z "$app" ] || kill "$app" 2>/dev/null || true; wine_session_stop; }
trap cleanup EXIT
ok() { checks=$((checks + 1)); echo "  ok: $*"; }
failed() {
  echo "frames: FAILED: $*" >&2
  [ -z "${DISPLAY:-}" ] || import -window root "${LUMBO_WINE_SHOTS:-$(dirname "$exe")}/wine-frames-failure.png" 2>/dev/null || true
  exit 1
}

wait_window() { find_window "$@" || failed "no window '$1' appeared"; } # title seconds
size() { xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'; }
# The corner of the frame, on screen: the window's place and size and what the frame adds around it.
frame_corner() {
  local x y w h extents
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r _ right _ bottom <<<"$extents"
  echo "$(( x + w + right - 1 )) $(( y + h + bottom - 1 ))"
}
# A fixed frame: no resizing offered to the window manager, and a drag on the frame's corner (where a
# resizable frame has its grip) leaves the window's size as it was.
fixed_frame() { # window-id name
  local before after hints cx cy step
  before=$(size "$1")
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE &&
    failed "the $2's frame can be resized (the window manager offers _NET_WM_ACTION_RESIZE)"
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  grep -q "minimum size: ${before/x/ by }\$" <<<"$hints" && grep -q "maximum size: ${before/x/ by }\$" <<<"$hints" ||
    failed "the $2 ($before) does not fix its size for the window manager: $hints"
  read -r cx cy < <(frame_corner "$1")
  # Step by step, as a hand drags: the window manager takes a jump at once for no drag.
  xdotool mousemove "$cx" "$cy"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  for step in 10 20 40 60 80; do xdotool mousemove $(( cx + step )) $(( cy + step )); sleep 0.1; done
  xdotool mouseup 1
  sleep 1
  after=$(size "$1")
  [ "$after" = "$before" ] || failed "a drag on the $2's frame resized it from $before to $after"
}
# w x h at 96 DPI times the scale, to the nearest pixel, one pixel either way.
scaled() { # size96 scale size
  local w0 h0 w h
  IFS=x read -r w0 h0 <<<"$1"
  IFS=x read -r w h <<<"$3"
  awk -v w0="$w0" -v h0="$h0" -v s="$2" -v w="$w" -v h="$h" 'BEGIN {
    ew = int(w0 * s + 0.5); eh = int(h0 * s + 0.5)
    exit !(w >= ew - 1 && w <= ew + 1 && h >= eh - 1 && h <= eh + 1) }'
}

menu_title='  Lumbó!  ---  6. lecke'
declare -A at96
for dpi in 96 120 144; do
  LUMBO_WINE_DPI=$dpi wine_session_start || failed "the Wine session at $dpi DPI did not start"
  # The first start also traces how Wine reads the application manifest.
  trace=-all
  [ "$dpi" != 96 ] || trace=+actctx
  (cd "$(dirname "$exe")" && WINEDEBUG=$trace exec "$WINE64" "$exe") >"$WINE_SESSION/lumbo.log" 2>&1 &
  app=$!
  splash=$(wait_window '  About Lumbó!' 60)
  sizes=("splash $(size "$splash")")
  menu=$(wait_window "$menu_title" 20)
  sleep 0.5
  sizes+=("menu $(size "$menu")")
  [ -z "${LUMBO_WINE_SHOTS:-}" ] || import -window root "$LUMBO_WINE_SHOTS/frames-$dpi-menu.png"
  fixed_frame "$menu" "main menu"
  xdotool windowactivate --sync "$menu" 2>/dev/null || true
  sleep 0.3
  xdotool key alt+1
  drill=$(wait_window "$menu_title 1/a." 20)
  sleep 0.5
  sizes+=("drill $(size "$drill")")
  [ -z "${LUMBO_WINE_SHOTS:-}" ] || import -window root "$LUMBO_WINE_SHOTS/frames-$dpi-drill.png"
  fixed_frame "$drill" "word drill"
  ok "$dpi DPI: the main menu and the word drill have fixed frames; a drag on them changes nothing"
  if [ "$dpi" = 96 ]; then
    log=$WINE_SESSION/lumbo.log
    grep -q 'get_manifest_in_module looking for res #0001 in module .*lumbo.exe' "$log" &&
      grep -q 'parse_assembly_identity_elem name=L"Lumbo"' "$log" ||
      failed "Wine found no application manifest in lumbo.exe"
    grep -q 'parse_settings_elem got L"dpiAwareness" L"PerMonitorV2"' "$log" ||
      failed "Wine did not read per-monitor DPI awareness (version 2) from the manifest"
    ! grep -E 'err:actctx|parse error|unexpected' "$log" | grep -q . ||
      failed "Wine found faults in the manifest: $(grep -E 'err:actctx|parse error|unexpected' "$log" | head -n 3)"
    ok "Wine reads the manifest of lumbo.exe without faults, and from it per-monitor DPI awareness"
  fi
  for entry in "${sizes[@]}"; do
    read -r name now <<<"$entry"
    if [ "$dpi" = 96 ]; then
      at96[$name]=$now
    else
      scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
      scaled "${at96[$name]}" "$scale" "$now" ||
        failed "at $dpi DPI the $name is $now, not ${at96[$name]} (its size at 96 DPI) times $scale"
    fi
  done
  ok "$dpi DPI: $(printf '%s, ' "${sizes[@]}" | sed 's/, $//')$([ "$dpi" = 96 ] || echo " ($(awk -v d="$dpi" 'BEGIN { print d / 96 }')x the sizes at 96 DPI)")"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
  wine_session_stop
done

echo "frames: $checks checks passed under Wine"
