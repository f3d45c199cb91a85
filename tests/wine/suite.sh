#!/usr/bin/env bash
# Runs the Qt Test suite of a Windows build (scripts/build-windows.sh --tests makes it) under Wine, on
# Qt's offscreen platform, with CTest. Usage: tests/wine/suite.sh BUILD-FOLDER [ctest arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:?usage: tests/wine/suite.sh BUILD-FOLDER [ctest arguments...]}
shift
"$here/../../scripts/install-deps.sh" wine >&2 || { echo "suite: installing Wine failed" >&2; exit 1; }
. "$here/session.sh"
trap wine_session_stop EXIT
wine_session_start
# The offscreen platform reads its fonts from one folder (Wine shows the Linux root as drive Z:).
export QT_QPA_FONTDIR='Z:/usr/share/fonts/truetype/liberation'
# Qt Test on Windows writes to the debugger's log unless its output goes to a console; under Wine it goes
# to a pipe, so it is sent to stderr, where CTest reads it.
export QT_FORCE_STDERR_LOGGING=1
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
