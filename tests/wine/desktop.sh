#!/usr/bin/env bash
# Runs the Windows build of Lumbó under Wine on a private X server with openbox and works through one
# word drill (1/a) and one gap-fill exercise (2) as a learner would, with key presses only. What it
# checks it reads from outside, as a desktop test does: the windows the window manager knows (titles,
# stacking, transient-for, _NET_WM_STATE), the message boxes and their texts (Ctrl+C in a Windows message
# box copies its caption and text), the logs and gaps (copied with Ctrl+A, Ctrl+C) and the bell (Wine
# turns MessageBeep into an X bell, which xkbevd sees).
# Usage: tests/wine/desktop.sh [path/to/lumbo.exe]; LUMBO_WINE_SHOTS=FOLDER keeps screenshots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:-$here/../../build-windows/lumbo.exe}")
[ -f "$exe" ] || { echo "desktop: no $exe (scripts/build-windows.sh builds it)" >&2; exit 1; }
"$here/../../scripts/install-deps.sh" wine >&2 || { echo "desktop: installing Wine failed" >&2; exit 1; }
. "$here/session.sh"

checks=0
app=
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "${bell_watch:-}" ] || kill "$bell_watch" 2>/dev/null || true
  wine_session_stop
}
trap cleanup EXIT

ok() { checks=$((checks + 1)); echo "  ok: $*"; }
failed() {
  echo "desktop: FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    local shot=${LUMBO_WINE_SHOTS:-$(dirname "$exe")}/wine-failure.png
    import -window root "$shot" 2>/dev/null && echo "desktop: the screen at that moment: $shot" >&2
    echo "desktop: windows on screen:" >&2
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "  $id '$(title "$id")'" >&2; done
  fi
  exit 1
}
shot() { [ -z "${LUMBO_WINE_SHOTS:-}" ] || import -window root "$LUMBO_WINE_SHOTS/$1.png"; }

# --- What the window manager knows ----------------------------------------------------------------
wait_window() { find_window "$@" || failed "no window '$1' appeared"; } # title [seconds]
wait_gone() { # title [seconds]
  local i
  for i in $(seq $(( ${2:-10} * 10 ))); do
    window_named "$1" >/dev/null || return 0
    sleep 0.1
  done
  failed "the window '$1' did not go"
}
wait_box() { # owner-id title
  local i id
  for i in $(seq 50); do
    id=$(windows_named "$2" | grep -vx "$1" | head -n 1)
    [ -z "$id" ] || { echo "$id"; return 0; }
    sleep 0.1
  done
  failed "no message box '$2' appeared"
}
# No message box over the window: it is the only one of its title.
no_box() { # owner-id title
  [ "$(windows_named "$2")" = "$1" ] || failed "$3: a message box is open ($(windows_named "$2" | tr '\n' ' '))"
}
wait_no_box() { # owner-id title
  local i
  for i in $(seq 50); do
    [ "$(windows_named "$2")" = "$1" ] && return 0
    sleep 0.1
  done
  failed "the message box over '$2' did not close"
}
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p'; }

# --- Keys, clipboard, bell -------------------------------------------------------------------------
# Types a Hungarian text through the program's accent keys (á is typed as ', and so on).
type_hu() {
  local text
  text=$(sed "s/á/'/g; s/é/;/g; s/í/\`/g; s/ó/=/g; s/ö/0/g; s/ő/[/g; s/ú/]/g; s/ü/-/g; s/ű/\\\\/g" <<<"$1")
  xdotool type --delay 60 -- "$text"
  sleep 0.3
}
bells() { wc -l <"$WINE_SESSION/bells"; }


# --- The run -------------------------------------------------------------------------------------
wine_session_start || failed "the Wine session did not start"
: >"$WINE_SESSION/bells"
printf 'Bell() shell "echo bell >> %s"\n' "$WINE_SESSION/bells" >"$WINE_SESSION/xkbevd.cf"
xkbevd -cfg "$WINE_SESSION/xkbevd.cf" >"$WINE_SESSION/xkbevd.log" 2>&1 &
bell_watch=$!

echo "desktop: $exe under $("$WINE64" --version) on display $DISPLAY"
(cd "$(dirname "$exe")" && exec "$WINE64" "$exe") >"$WINE_SESSION/lumbo.log" 2>&1 &
app=$!

menu_title='  Lumbó!  ---  6. lecke'
drill_title="$menu_title 1/a."
gaps_title="$menu_title: 2"
msg_wrong="Sorry, it's wrong. Try again. Pay attention to the spelling too."
msg_done='This exercise has been accomplished. If you want to restart it, click on the "Restart" button.'

# Start-up: the splash, top-most; then the main menu, top-most above the maximised background.
splash=$(wait_window '  About Lumbó!' 60)
is_above "$splash" || failed "the splash is not top-most"
ok "the splash window '  About Lumbó!' is shown, top-most"
menu=$(wait_window "$menu_title" 20)
background=$(wait_window '   L U M B Ó  !')
wait_gone '  About Lumbó!'
is_above "$menu" || failed "the main menu is not top-most"
net_state "$background" | grep -q _NET_WM_STATE_MAXIMIZED_VERT || failed "the background window is not maximised"
is_above "$background" && failed "the background window is top-most"
stacked_above "$menu" "$background" || failed "the main menu is not above the background window"
ok "the main menu is top-most above the maximised background window; the splash is gone"
shot main-menu

# Exercise 1/a: Alt+1 opens the word drill and closes the menu.
activate "$menu"
keys alt+1
drill=$(wait_window "$drill_title")
wait_gone "$menu_title"
is_above "$drill" || failed "the word drill does not open top-most"
ok "Alt+1 opens '$drill_title', top-most, in place of the main menu"
activate "$drill"
keys alt+s
keys alt+u
box=$(wait_box "$drill" "$drill_title")
[ "$(transient_for "$box")" = "$(printf '0x%x' "$drill")" ] || failed "the Solution box is not transient for the word drill"
stacked_above "$box" "$drill" || failed "the Solution box is below the word drill"
text=$(box_text)
solution=${text#The correct solution is: }
[ "$solution" != "$text" ] && [ -n "$solution" ] || failed "the Solution box says '$text'"
ok "Solution shows a box above the drill: '$text'"
shot word-drill-solution
keys Return
wait_no_box "$drill" "$drill_title"
# Char shows the help line and puts the focus into the suffix box; Shift+Tab goes to the word box.
keys alt+c shift+Tab ctrl+a
type_hu "$solution"
before=$(bells)
keys Tab Return
sleep 1
[ "$(bells)" = "$before" ] || failed "a right answer rang the bell"
no_box "$drill" "$drill_title" "after a right answer"
log=$(copied shift+Tab shift+Tab ctrl+a)
[ "$log" = "$solution; " ] || failed "after the right answer the log reads '$log', not '$solution; '"
ok "'$solution' typed with the accent keys is right: no bell, no box, the log reads '$log'"
shot word-drill
keys Tab Tab
type_hu x
keys Return
sleep 1
[ "$(bells)" -gt "$before" ] || failed "a wrong answer did not ring the bell"
box=$(wait_box "$drill" "$drill_title")
stacked_above "$box" "$drill" || failed "the wrong answer's box is below the word drill"
text=$(box_text)
[ "$text" = "$msg_wrong" ] || failed "the wrong answer's box says '$text'"
ok "a wrong answer rings the bell (MessageBeep) and shows '$text'"
keys Return
wait_no_box "$drill" "$drill_title"

# On Top: the Options menu's tick takes the window out of the top-most band and puts it back, as
# SetWindowPos(HWND_NOTOPMOST / HWND_TOPMOST) does: the same window, only its stacking changes.
# The window manager's WM_STATE of the window is watched meanwhile: a window hidden and shown again loses
# it (or turns Withdrawn) in between.
on_top() { # expected state: above / normal
  local now spy states
  states=$WINE_SESSION/wm-state
  xprop -spy -id "$drill" WM_STATE >"$states" 2>&1 &
  spy=$!
  sleep 0.3
  keys alt+o t
  sleep 0.5
  kill "$spy" 2>/dev/null; wait "$spy" 2>/dev/null || true
  now=$(window_named "$drill_title") || failed "the word drill went away after On Top"
  [ "$now" = "$drill" ] || failed "On Top re-created the word drill's window ($drill, then $now)"
  grep -q 'window state: Normal' "$states" || failed "WM_STATE of the word drill could not be read: $(cat "$states")"
  ! grep -q -E 'window state: Withdrawn|not found' "$states" || failed "On Top hid the word drill and showed it again"
  if [ "$1" = above ]; then is_above "$drill" || failed "On Top did not make the word drill top-most"
  else is_above "$drill" && failed "On Top left the word drill top-most"; fi
  return 0
}
on_top normal
on_top above
ok "On Top takes the word drill out of the top-most band and puts it back, in the same window, never hidden"

# Back to the menu with Close, then exercise 2.
activate "$drill"
keys alt+e
menu=$(wait_window "$menu_title")
wait_gone "$drill_title"
activate "$menu"
keys alt+2
gaps=$(wait_window "$gaps_title")
wait_gone "$menu_title"
ok "Close returns to the main menu, Alt+2 opens '$gaps_title'"
activate "$gaps"
keys alt+s
before=$(bells)
type_hu x
keys Return
sleep 1
[ "$(bells)" -gt "$before" ] || failed "a wrong gap did not ring the bell"
box=$(wait_box "$gaps" "$gaps_title")
[ "$(transient_for "$box")" = "$(printf '0x%x' "$gaps")" ] || failed "the wrong gap's box is not transient for exercise 2"
text=$(box_text)
[ "$text" = "$msg_wrong" ] || failed "the wrong gap's box says '$text'"
keys Return
wait_no_box "$gaps" "$gaps_title"
ok "a wrong gap rings the bell and shows '$text'"
keys ctrl+a
before=$(bells)
# The answers of gaps 0 to 14; the four empty ones are left empty.
for answer in ek ok ek '' k ak '' ek ak ok '' ak ek '' ök; do
  [ -z "$answer" ] || type_hu "$answer"
  keys Return
done
sleep 0.5
[ "$(bells)" = "$before" ] || failed "right gaps rang the bell"
no_box "$gaps" "$gaps_title" "after the right gaps"
ok "gaps 0 to 14 answered right: no bell, no box"
keys alt+u
wait_box "$gaps" "$gaps_title" >/dev/null
text=$(box_text)
[ "$text" = 'The correct suffix is: k(!! drágák)' ] || failed "Solution on the last gap says '$text'"
ok "Solution on the last gap shows '$text'"
keys Return
wait_no_box "$gaps" "$gaps_title"
shot gap-fill
# The last gap is right only with the word's vowel lengthened: nem drága -> nem drágá, then k.
type_hu k
keys Tab BackSpace
type_hu á
keys Return
wait_box "$gaps" "$gaps_title" >/dev/null
text=$(box_text)
[ "$text" = "$msg_done" ] || failed "the completed exercise's box says '$text'"
ok "'nem drágá' + 'k' completes the exercise: '$text'"
keys Return
wait_no_box "$gaps" "$gaps_title"
locked=$(copied shift+Tab z ctrl+a)
[ "$locked" = k ] || failed "the accepted last gap could be edited: it reads '$locked'"
ok "an accepted gap is locked"

# End: Close to the menu, End ends the program and leaves no window behind.
activate "$gaps"
keys alt+e
menu=$(wait_window "$menu_title")
activate "$menu"
keys alt+e
for i in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && failed "End did not end the program"
wait "$app" || true
app=
for t in "$menu_title" '   L U M B Ó  !'; do window_named "$t" >/dev/null && failed "'$t' is still on screen after End"; done
ok "End ends the program and leaves no window"

echo "desktop: $checks checks passed under Wine"
