#!/usr/bin/env bash
# Takes the README's screenshots into docs/: the main menu, one exercise of each kind and a wrong answer
# with its Feedback line and mark, on a private Xvfb display with openbox for the window frames. Needs the
# "shots" packages (scripts/install-deps.sh shots) and a built program (default build/src/lumbo).
# Usage: scripts/docs-screenshots.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/lumbo}")
[ -x "$program" ] || { echo "docs-screenshots: no program at $program (build it first)" >&2; exit 1; }
for tool in Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "docs-screenshots: needs $tool (scripts/install-deps.sh shots)" >&2; exit 1; }
done
mkdir -p docs

# Xvfb takes the first free display and writes its number to the file once it accepts clients.
xdir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 3>"$xdir/display" >"$xdir/xvfb.log" 2>&1 & xvfb=$!
trap 'kill "${app:-}" "${wm:-}" "$xvfb" 2>/dev/null || true; rm -rf "$xdir"' EXIT
for _ in $(seq 100); do [ -s "$xdir/display" ] && break; sleep 0.1; done
[ -s "$xdir/display" ] || { echo "docs-screenshots: Xvfb did not start:" >&2; cat "$xdir/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$xdir/display")
openbox >/dev/null 2>&1 & wm=$!
sleep 0.7
"$program" >/dev/null 2>&1 & app=$!

key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
typed() { xdotool type --delay 40 "$1"; sleep 0.3; }
# The active window with its frame, as a small PNG.
shot() {
  sleep 0.5
  import -window "$(xdotool getactivewindow)" -frame "docs/$1.png"
  convert "docs/$1.png" -strip -colors 128 -define png:compression-level=9 "docs/$1.png"
}

sleep 1.8                                    # the splash, then the main menu
shot main-menu
key alt+1; key Return                        # exercise 1/a: Start, a suffix typed after the word
typed "ok"
shot word-drill
key alt+e; key alt+4; key Return             # exercise 4: Start, and the accent keys shown by Char
key alt+c
shot sentence-drill
key alt+e; key alt+2; key alt+s              # exercise 2: Start, two gaps answered
typed "ek"; key Return; typed "ok"; key Return
shot gap-fill
key alt+e; key alt+6; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab; key Tab
key Down; key Down; key Down; key alt+s      # exercise 6 told by "mi"
typed "vagyunk"; key Return
shot persons
key alt+e; key alt+2; key alt+s              # exercise 2: a wrong answer in the last gap, its box closed:
for _ in $(seq 15); do key Tab; done         # the Feedback line names the rule, the box marks the place
typed "k"; key Return; sleep 0.5; key Return
shot feedback
echo "docs-screenshots: $(ls docs/*.png | tr '\n' ' ')"
