#!/usr/bin/env bash
# Installs what is missing, builds Lumbó and starts it.
set -euo pipefail
cd "$(dirname "$0")"
fail() { echo "run.sh: $*" >&2; exit 1; }
scripts/install-deps.sh || fail "setting up the build tools failed (see above)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || fail "configuring failed: is Qt 6.4 or later installed (Debian/Ubuntu: qt6-base-dev)?"
cmake --build build --target lumbo || fail "building failed"
exec build/src/lumbo "$@"
