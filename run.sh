#!/usr/bin/env bash
# Installs what building and running need, builds Lumbó (without its tests and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
fail() { echo "run.sh: $*" >&2; exit 1; }
scripts/install-deps.sh || fail "setting up the build tools failed (see above)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBO_TESTS=OFF -DLUMBO_BENCH=OFF \
  || fail "configuring failed: is Qt 6.4 or later installed (Debian/Ubuntu: qt6-base-dev)?"
cmake --build build --target lumbo || fail "building failed"
exec build/src/lumbo "$@"
