#!/usr/bin/env bash
# Builds Lumbó in release mode and prints every benchmark figure: start-up and memory against a bare Qt
# program (on a private Xvfb display), then the in-program costs. Figures only; nothing passes or fails.
# BEFORE=path/to/an/older/lumbo adds that build to the start-up runs, to compare against; BENCH_DISPLAY
# sets the X display, ":103" or "103" (default: the first free one, which Xvfb picks itself).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
scripts/install-deps.sh test shots
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null

# Xvfb writes the display's number to the file once it accepts clients (-displayfd).
xdir=$(mktemp -d)
if [ -n "${BENCH_DISPLAY:-}" ]; then
  Xvfb ":${BENCH_DISPLAY#:}" -noreset -screen 0 1280x1024x24 -displayfd 3 3>"$xdir/display" >"$xdir/xvfb.log" 2>&1 &
else
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$xdir/display" >"$xdir/xvfb.log" 2>&1 &
fi
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$xdir"' EXIT
for _ in $(seq 100); do [ -s "$xdir/display" ] && break; sleep 0.1; done
[ -s "$xdir/display" ] || { echo "bench: Xvfb did not start:" >&2; cat "$xdir/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$xdir/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$xdir

echo "== start-up and memory =="
before=()
[ -n "${BEFORE:-}" ] && before=("6. lecke" "$BEFORE" --)
build-release/bench/startup "$runs" "${before[@]}" "6. lecke" build-release/src/lumbo -- "bare menu" build-release/bench/bare

for bench in build-release/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench") =="
  QT_QPA_PLATFORM=offscreen "$bench" --benchmark_counters_tabular=true
done
