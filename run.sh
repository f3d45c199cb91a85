#!/usr/bin/env bash
# Installs what building and running need, builds Lumbó and starts it. The build folder is build/, the
# dev preset's, which ./test.sh uses with the same settings: only the program is built here, and the
# tests built later (or earlier) by ./test.sh rebuild nothing of it.
set -euo pipefail
cd "$(dirname "$0")"
fail() { echo "run.sh: $*" >&2; exit 1; }
scripts/install-deps.sh || fail "setting up the build tools failed (see above)"
cmake --preset dev >/dev/null \
  || fail "configuring failed: is Qt 6.4 or later installed (Debian/Ubuntu: qt6-base-dev)?"
cmake --build --preset dev --target lumbo || fail "building failed"
exec build/src/lumbo "$@"
