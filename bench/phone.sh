#!/usr/bin/env bash
# Prints the web build's figures on phones (bench/phone.mjs): per phone size and exercise window, the
# scale, the smallest text and the smallest touch target in the desktop's arrangement scaled down and in
# the phone arrangement, and the time a turn of the phone takes to lay the window out again.
# SHOTS=folder saves a screenshot of each window in the phone arrangement there.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-wasm/page/lumbo.wasm ] || { echo "bench/phone.sh: no web build; run scripts/build-wasm.sh first" >&2; exit 1; }
tests/web/setup.sh
exec node bench/phone.mjs
