#!/usr/bin/env bash
# Installs what is missing, builds Lumbó with its tests and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
fail() { echo "test.sh: $*" >&2; exit 1; }
scripts/install-deps.sh || fail "setting up the build tools failed (see above)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || fail "configuring failed"
cmake --build build || fail "building failed"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" || fail "some tests failed"
