#!/usr/bin/env bash
# Installs what the browser test and the web benchmark need: the system's Chromium (never a browser
# downloaded by a test tool), Node.js with npm, and the browser driver playwright-core from npm.
set -euo pipefail
cd "$(dirname "$0")"
../../scripts/install-deps.sh web
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
