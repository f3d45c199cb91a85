#!/usr/bin/env bash
# Installs what is missing, builds Lumbó with its tests and runs the whole suite headless: once in a
# normal build, once more under AddressSanitizer and UndefinedBehaviorSanitizer (LUMBO_SANITIZE=0 skips that),
# each with the desktop tests, which start the program on a private Xvfb with openbox; then a short fuzzing
# run of every fuzz target (LUMBO_FUZZ=0 skips that, LUMBO_FUZZ_SECONDS sets its length); last, when they
# are present, the Windows build (its own checks, then under Wine) and the web build (scripts/build-wasm.sh)
# in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
fail() { echo "test.sh: $*" >&2; exit 1; }
jobs=$(nproc)
passed=0
# Runs one test preset's suite and adds its count to the total that the last line reports.
run_suite() {
  local preset=$1 log
  log=$(mktemp)
  if ! ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"; then
    rm -f "$log"
    return 1
  fi
  passed=$(( passed + $(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1) ))
  rm -f "$log"
}
scripts/install-deps.sh test desktop || fail "setting up the build tools failed (see above)"
export QT_QPA_PLATFORM=offscreen

echo "== build and test =="
# build/ is the dev preset's, shared with ./run.sh: the same settings, so neither undoes the other's build.
cmake --preset dev || fail "configuring failed: is Qt 6.4 or later installed (Debian/Ubuntu: qt6-base-dev)?"
# The preset builds the desktop tests where their tools are; here they must be there.
[[ $(ctest --test-dir build -N -R '^tst_desktop$' 2>/dev/null) == *"Total Tests: 1"* ]] ||
  fail "the tests under a window manager were not configured (see 'Not built:' above)"
cmake --build --preset dev || fail "building failed"
run_suite dev || fail "some tests failed"
# The format check, with the clang-format the tree is kept formatted with (see .clang-format): other
# versions lay out some constructs differently and would fail on a correct tree.
format_version=$( (clang-format --version 2>/dev/null || true) | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$format_version" = 14 ]; then
  echo "== format check (clang-format 14) =="
  cmake --build --preset dev --target format-check ||
    fail "some sources differ from .clang-format; run: cmake --build build --target format"
else
  echo "test.sh: skipped the format check: it needs clang-format 14, found ${format_version:-none}"
fi

if [ "${LUMBO_SANITIZE:-1}" != 0 ]; then
  echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
  cmake --preset asan || fail "configuring the sanitizer build failed"
  cmake --build --preset asan || fail "building the sanitizer build failed"
  run_suite asan || fail "some tests failed under the sanitizers"
fi

if [ "${LUMBO_FUZZ:-1}" != 0 ]; then
  # Fifteen seconds per target, all targets at once. For a longer search (an hour per target, four
  # workers each), run: fuzz/run.sh 3600 4
  echo "== fuzzing (${LUMBO_FUZZ_SECONDS:-15} s per target) =="
  fuzz/run.sh "${LUMBO_FUZZ_SECONDS:-15}" || fail "fuzzing found a fault (see above)"
fi

# The Windows build (scripts/build-windows.sh makes it; it is not made here): its own checks, then Wine.
if [ -f build-windows/lumbo.exe ]; then
  [ -z "$(find src -newer build-windows/lumbo.exe -print -quit)" ] ||
    echo "test.sh: note: build-windows/lumbo.exe is older than src/; scripts/build-windows.sh rebuilds it"
  # Its own checks: the DLLs lumbo.exe loads, its icon, version and manifest, and the ZIP CPack makes.
  echo "== the Windows build's program and ZIP =="
  log=$(mktemp)
  if ! ctest --test-dir build-windows --output-on-failure 2>&1 | tee "$log"; then
    rm -f "$log"
    fail "the checks of the Windows build's program or ZIP failed"
  fi
  passed=$(( passed + $(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1) ))
  rm -f "$log"
  echo "== the Windows build under Wine =="
  tests/wine/desktop.sh build-windows/lumbo.exe || fail "the Windows build failed under Wine"
  passed=$(( passed + 1 ))
  echo "== the Windows build's frames and sizes at 96, 120 and 144 DPI under Wine =="
  tests/wine/frames.sh build-windows/lumbo.exe || fail "the Windows build's frames or sizes failed under Wine"
  passed=$(( passed + 1 ))
  if ls build-windows/lumbo-*-windows-x86_64-setup.exe >/dev/null 2>&1; then
    echo "== the Windows installer under Wine =="
    tests/wine/installer.sh build-windows || fail "the Windows installer failed under Wine"
    passed=$(( passed + 1 ))
  else
    echo "== the Windows installer under Wine: skipped (no installer in build-windows/; scripts/build-windows.sh makes it) =="
  fi
else
  echo "== the Windows build under Wine: skipped (no build-windows/lumbo.exe; scripts/build-windows.sh makes it) =="
fi

# The web build is made by scripts/build-wasm.sh, not here; when it is present, it is tested in Chromium.
if [ -f build-wasm/page/lumbo.wasm ]; then
  echo "== the web build in headless Chromium =="
  log=$(mktemp)
  if ! tests/web/run.sh 2>&1 | tee "$log"; then
    rm -f "$log"
    fail "the browser test of the web build failed"
  fi
  passed=$(( passed + $(sed -n 's/^[^ ]* pass \([0-9]*\)$/\1/p' "$log" | tail -n 1) ))
  rm -f "$log"
else
  echo "test.sh: skipped the browser test: there is no web build in build-wasm/ (scripts/build-wasm.sh makes it)"
fi

echo "test.sh: $passed passed, 0 failed"
