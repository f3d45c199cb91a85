#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz (the fuzz preset) and runs each of them, all at once, for SECONDS seconds
# (default 15), starting from the seeds in fuzz/corpus. What the fuzzer learns goes to build-fuzz/corpus,
# never into the seeds. Fails when a target finds an input that breaks a property or trips a sanitizer;
# the input is kept as build-fuzz/findings/<target>/crash-... and the log as build-fuzz/logs/<target>.log.
#
# A longer search, e.g. an hour per target on several cores each:
#   fuzz/run.sh 3600 4
# A finding is replayed with: build-fuzz/fuzz/<target> build-fuzz/findings/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
workers=${2:-1}
build=build-fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The targets that fuzz/CMakeLists.txt declares.
mapfile -t targets <"$build/fuzz/targets.txt"
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets in $build/fuzz/targets.txt" >&2; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t" "$build/logs"
  # With more than one worker, libFuzzer writes one log per worker (fuzz-N.log) into the findings folder.
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
    $( [ "$workers" -gt 1 ] && echo "-fork=$workers" ) \
    "$build/corpus/$t" "fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/${targets[$i]}.log" | grep -o '[0-9]*$' || true)
    echo "fuzz: ${targets[$i]}: no finding in ${seconds} s${runs:+ ($runs inputs)}"
  else
    failed+=("${targets[$i]}")
    echo "fuzz: ${targets[$i]} found a fault; its log:" >&2
    tail -n 40 "$build/logs/${targets[$i]}.log" >&2
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: faults found by ${failed[*]}" >&2; exit 1; }
