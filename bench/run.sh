#!/usr/bin/env bash
# Builds Lumbó in release mode and prints every benchmark figure: start-up and memory against a bare Qt
# program (on a private Xvfb display), then the in-program costs. Figures only; nothing passes or fails.
# BEFORE=path/to/an/older/lumbo adds that build to the start-up runs, to compare against; BENCH_DISPLAY
# sets the X display number (default: a random one from :60 to :79).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
scripts/install-deps.sh test shots
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMBO_TESTS=OFF >/dev/null
cmake --build build-release >/dev/null

display=${BENCH_DISPLAY:-:$(( 60 + RANDOM % 20 ))}
Xvfb "$display" -noreset -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 0.5
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$(mktemp -d)

echo "== start-up and memory =="
before=()
[ -n "${BEFORE:-}" ] && before=("6. lecke" "$BEFORE" --)
# Two floors: one window with one line of text for the first paint, the bare program for memory.
build-release/bench/startup "$runs" 2 "${before[@]}" "6. lecke" build-release/src/lumbo \
  -- "label floor" build-release/bench/label -- "bare menu" build-release/bench/bare

for bench in build-release/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench") =="
  QT_QPA_PLATFORM=offscreen "$bench" --benchmark_counters_tabular=true
done
