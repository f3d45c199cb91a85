# Sourced by the scripts that run Windows builds under Wine: a private X server (Xvfb on a display it
# picks itself) with openbox as the window manager, and a fresh Wine prefix, all in one temporary
# folder that wine_session_stop removes again.
#   wine_session_start   sets DISPLAY, WINEPREFIX and WINE_SESSION (the folder), starts X and openbox,
#                        and lets Wine make its prefix; with LUMBO_WINE_DPI set (96, 120, 144, ...) the
#                        Windows programs see a screen of that many dots per inch
#   wine_session_stop    ends Wine, openbox and X, and removes the folder
# and, for the X tools of the session's display, finding windows (by title, their stacking and state),
# pressing keys and reading what Ctrl+C copies.

WINE64=${WINE64:-/usr/lib/wine/wine64}
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}

wine_session_start() {
  local i
  if [ ! -x "$WINE64" ] || [ ! -x "$WINESERVER" ]; then
    echo "wine session: Wine is not installed (no $WINE64 or $WINESERVER); scripts/install-deps.sh wine installs it" >&2
    return 1
  fi
  WINE_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/lumbo-wine.XXXXXX")
  # -displayfd: Xvfb takes the first free display and writes its number when it is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WINE_SESSION/display" \
    >"$WINE_SESSION/xvfb.log" 2>&1 &
  WINE_SESSION_XVFB=$!
  for i in $(seq 100); do
    [ -s "$WINE_SESSION/display" ] && break
    sleep 0.1
  done
  [ -s "$WINE_SESSION/display" ] || { echo "wine session: Xvfb did not start" >&2; cat "$WINE_SESSION/xvfb.log" >&2; return 1; }
  export DISPLAY=:$(head -n 1 "$WINE_SESSION/display")
  openbox >"$WINE_SESSION/openbox.log" 2>&1 &
  WINE_SESSION_WM=$!
  # The window manager is up once it has claimed the screen (_NET_SUPPORTING_WM_CHECK on the root).
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  export WINEPREFIX=$WINE_SESSION/prefix WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono and no Gecko: Wine would offer to download them, and nothing here needs them.
  # Nor winemenubuilder: it would copy Start-menu shortcuts that a test installs into the desktop's menus
  # of the Linux user, outside the prefix.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  "$WINE64" wineboot --init >"$WINE_SESSION/wineboot.log" 2>&1 || true
  "$WINESERVER" -w
  [ -d "$WINEPREFIX/drive_c/windows/system32" ] ||
    { echo "wine session: Wine could not make its prefix" >&2; cat "$WINE_SESSION/wineboot.log" >&2; return 1; }
  if [ -n "${LUMBO_WINE_DPI:-}" ]; then
    # Where winecfg puts it; read when a program starts its first window, so set before any runs.
    "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$LUMBO_WINE_DPI" /f \
      >>"$WINE_SESSION/wineboot.log" 2>&1 &&
    "$WINE64" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
      /t REG_DWORD /d "$LUMBO_WINE_DPI" /f >>"$WINE_SESSION/wineboot.log" 2>&1 ||
      { echo "wine session: cannot set $LUMBO_WINE_DPI DPI" >&2; cat "$WINE_SESSION/wineboot.log" >&2; return 1; }
    "$WINESERVER" -w
  fi
  # Wine's own services start with the first Windows program and inherit its output; if that were a
  # test's, the test would look unfinished until they end. A command prompt waiting on an input that
  # never comes starts them here, with their output in the session's log, and keeps them running.
  mkfifo "$WINE_SESSION/idle"
  "$WINE64" cmd.exe <"$WINE_SESSION/idle" >"$WINE_SESSION/services.log" 2>&1 &
  WINE_SESSION_IDLE=$!
  exec {WINE_SESSION_IDLE_FD}>"$WINE_SESSION/idle"
  # The prompt starts in the background; the first test must not win the race to start the services.
  # A program run to its end here makes sure they are up (started by it or by the prompt, their output
  # goes to the log either way).
  "$WINE64" cmd.exe /c exit >>"$WINE_SESSION/services.log" 2>&1 </dev/null ||
    { echo "wine session: Wine does not run programs" >&2; cat "$WINE_SESSION/services.log" >&2; return 1; }
  # So does the desktop process (explorer.exe /desktop), which the first program that makes a window
  # starts (winemenubuilder did it during wineboot before it was turned off above): rundll32 makes a
  # hidden window of its own.
  "$WINE64" rundll32.exe user32.dll,GetDesktopWindow >>"$WINE_SESSION/services.log" 2>&1 </dev/null || true
}

wine_session_stop() {
  [ -n "${WINE_SESSION:-}" ] || return 0
  [ -z "${WINE_SESSION_IDLE_FD:-}" ] || exec {WINE_SESSION_IDLE_FD}>&-
  WINE_SESSION_IDLE_FD=
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  kill "${WINE_SESSION_IDLE:-}" "${WINE_SESSION_WM:-}" "${WINE_SESSION_XVFB:-}" 2>/dev/null || true
  wait "${WINE_SESSION_IDLE:-}" "${WINE_SESSION_WM:-}" "${WINE_SESSION_XVFB:-}" 2>/dev/null || true
  rm -rf "$WINE_SESSION"
  WINE_SESSION=
}

# --- Finding the program's windows (X tools of the session's display) -----------------------------
title() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
# The visible window whose title is exactly $1.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(title "$id")" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}
# Waits up to $2 seconds (10 by default) for the visible window titled $1 and prints its id; status 1
# when none came.
find_window() {
  local i id
  for i in $(seq $(( ${2:-10} * 10 ))); do
    id=$(window_named "$1") && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# The visible windows titled exactly $1, one id a line: a window and the message boxes it shows (a box's
# caption is its owner's title).
windows_named() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(title "$id")" = "$1" ] && echo "$id"
  done
  return 0
}
net_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
is_above() { net_state "$1" | grep -q _NET_WM_STATE_ABOVE; }
# Top to bottom, the client windows as the window manager stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | tr ' ' '\n' | tac; }
stacked_above() { # upper lower
  local order
  order=$(stacking | awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
    '$0 == a { print "above"; exit } $0 == b { print "below"; exit }')
  [ "$order" = above ]
}
activate() { xdotool windowactivate --sync "$1" 2>/dev/null || true; sleep 0.3; }

# --- Keys and the clipboard --------------------------------------------------------------------------
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
# What Ctrl+C (after $1 extra keys, e.g. ctrl+a) puts on the clipboard, with Windows line ends undone.
copied() {
  # (xclip stays to serve the empty clipboard until another client takes it: not on this output.)
  xclip -selection clipboard -i /dev/null >/dev/null 2>&1
  [ $# -eq 0 ] || keys "$@"
  keys ctrl+c
  xclip -selection clipboard -o 2>/dev/null | tr -d '\r'
}
# The text of the message box on top: what Windows puts between the dashed lines after the caption.
box_text() { copied | awk '/^-+$/ { part++; next } part == 2'; }
