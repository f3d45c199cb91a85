#!/usr/bin/env bash
# Prints the figures of the web build (scripts/build-wasm.sh makes it) beside its floor page: the size of
# the files served, the time from page load to the first window and the main menu in headless Chromium,
# memory, a slow line and a second visit. RUNS sets the page loads of each.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-wasm/page/lumbo.wasm ] || { echo "bench/web.sh: no web build; run scripts/build-wasm.sh first" >&2; exit 1; }
tests/web/setup.sh
cat build-wasm/versions.txt
exec node bench/web.mjs
