#!/usr/bin/env bash
# The storm (tests/desktop/storm.cpp): the real program driven at random on a private Xvfb with openbox
# and, where sway is installed, on a headless sway at the same time, for SECONDS each (30 minutes unless
# given), with the program of BUILD (build-asan, the sanitizer build, unless given). It is not part of
# ./test.sh. Each desktop's running figures and its last line, the summary, go to LOGS/<desktop>.log;
# the error output of a start that crashed or reported, with the actions before it, stays in LOGS.
#
#   tests/robustness/storm.sh [SECONDS] [BUILD] [LOGS]
#
# The program and the driver are copied first, so that a build made meanwhile does not change them under
# the storm. The
# exit status is 0 when neither storm saw a crash, a sanitizer report or a stall.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-1800}
build=${2:-build-asan}
logs=${3:-$build/storm-$(date -u +%Y%m%d-%H%M%S)}
storm=$build/tests/desktop/lumbo_storm
[[ -x $storm && -x $build/src/lumbo ]] ||
  { echo "storm.sh: no $storm or $build/src/lumbo: build them first (cmake --build $build)" >&2; exit 2; }
mkdir -p "$logs"
cp "$build/src/lumbo" "$logs/lumbo"
cp "$storm" "$logs/lumbo_storm"
storm=$logs/lumbo_storm
seed=${LUMBO_STORM_SEED:-$(date +%s)}
pids=()
for desktop in openbox sway; do
  "$storm" --desktop "$desktop" --seconds "$seconds" --seed "$seed" --program "$logs/lumbo" \
    --logs "$logs/$desktop" > "$logs/$desktop.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
for desktop in openbox sway; do
  tail -n 1 "$logs/$desktop.log"
done
echo "storm.sh: logs in $logs"
exit $status
