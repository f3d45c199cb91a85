#!/usr/bin/env bash
# Makes the Windows installer of Lumbó with makensis (scripts/windows/installer.nsi) and signs it and its
# uninstaller when scripts/windows/sign.sh has a certificate (LUMBO_SIGN_PKCS12 and LUMBO_SIGN_PASSWORD).
# Usage: scripts/windows/installer.sh LUMBO.EXE README.TXT VERSION PUBLISHER WEBSITE OUT-SETUP.EXE
# CPack's NSIS generator is not used: its script asks for administrator rights and writes to HKLM,
# where this installer is for one user.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 6 ] || { echo "usage: installer.sh LUMBO.EXE README.TXT VERSION PUBLISHER WEBSITE OUT-SETUP.EXE" >&2; exit 2; }
exe=$(realpath "$1") readme=$(realpath "$2") version=$3 publisher=$4 website=$5 out=$(realpath -m "$6")
command -v makensis >/dev/null 2>&1 || { echo "installer: makensis is not installed (scripts/install-deps.sh windows installs nsis)" >&2; exit 1; }
defines=(-DVERSION="$version" -DEXE="$exe" -DREADME="$readme" -DICON="$here/../../src/resources/windows/lumbo.ico"
         -DOUTFILE="$out" -DPUBLISHER="$publisher" -DWEBSITE="$website")
if [ -n "${LUMBO_SIGN_PKCS12:-}" ]; then
  # makensis runs the signing of the uninstaller in a folder of its own.
  export LUMBO_SIGN_PKCS12=$(realpath "$LUMBO_SIGN_PKCS12")
  defines+=(-DSIGN="$here/sign.sh")
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
LUMBO_SIGN_URL=$website makensis -V2 -WX -INPUTCHARSET UTF8 "${defines[@]}" "$here/installer.nsi" >"$log" 2>&1 ||
  { cat "$log" >&2; echo "installer: makensis failed" >&2; exit 1; }
LUMBO_SIGN_URL=$website "$here/sign.sh" "$out"
