#!/usr/bin/env bash
# Runs the browser test of the web build (scripts/build-wasm.sh makes it) in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
exec node --test page.test.mjs devices.test.mjs faults.test.mjs accessibility.test.mjs phone.test.mjs
