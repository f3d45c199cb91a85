#!/usr/bin/env bash
# Prints the figures of the web build (scripts/build-wasm.sh makes it): the size of the files served,
# the time from page load to the main menu in headless Chromium, and memory. RUNS sets the page loads.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-wasm/page/lumbo.wasm ] || { echo "bench/web.sh: no web build; run scripts/build-wasm.sh first" >&2; exit 1; }
tests/web/setup.sh
cat build-wasm/versions.txt
exec node bench/web.mjs
