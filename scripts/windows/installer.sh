#!/usr/bin/env bash
# Makes the Windows installer of Lumbó with makensis (scripts/windows/installer.nsi) and signs it and its
# uninstaller when scripts/windows/sign.sh has a certificate (LUMBO_SIGN_PKCS12 and LUMBO_SIGN_PASSWORD).
# Usage: scripts/windows/installer.sh LUMBO.EXE README.TXT LICENSE.TXT VERSION PUBLISHER WEBSITE OUT-SETUP.EXE
# The picture on the welcome and finish pages is drawn here, with ImageMagick, from the program's own
# picture (src/resources/pictures/lumbo.png) and its own font.
# CPack's NSIS generator is not used: its script asks for administrator rights and writes to HKLM,
# where this installer is for one user.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 7 ] || { echo "usage: installer.sh LUMBO.EXE README.TXT LICENSE.TXT VERSION PUBLISHER WEBSITE OUT-SETUP.EXE" >&2; exit 2; }
exe=$(realpath "$1") readme=$(realpath "$2") licence=$(realpath "$3") version=$4 publisher=$5 website=$6
out=$(realpath -m "$7")
root=$(cd "$here/../.." && pwd)
command -v makensis >/dev/null 2>&1 || { echo "installer: makensis is not installed (scripts/install-deps.sh windows installs nsis)" >&2; exit 1; }
command -v convert >/dev/null 2>&1 || { echo "installer: ImageMagick's convert is not installed (scripts/install-deps.sh windows installs imagemagick)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The welcome and finish pages' picture: 164 x 314 pixels, a 24-bit BMP (version 3, which NSIS reads), the
# book of the program's icon on its green with the program's name beneath, in Liberation Sans Bold.
convert -size 164x314 'xc:rgb(71,112,80)' \
  \( "$root/src/resources/pictures/lumbo.png" -resize 148x148 \) -gravity north -geometry +0+44 -composite \
  -font "$root/src/resources/fonts/LiberationSans-Bold.ttf" -pointsize 30 -fill 'rgb(255,253,240)' \
  -annotate +0+204 'Lumbó' -alpha off -depth 8 -type TrueColor "BMP3:$work/pages.bmp" ||
  { echo "installer: drawing the pages' picture failed" >&2; exit 1; }
defines=(-DVERSION="$version" -DEXE="$exe" -DREADME="$readme" -DLICENSE="$licence"
         -DICON="$root/src/resources/windows/lumbo.ico" -DBITMAP="$work/pages.bmp"
         -DOUTFILE="$out" -DPUBLISHER="$publisher" -DWEBSITE="$website")
if [ -n "${LUMBO_SIGN_PKCS12:-}" ]; then
  # makensis runs the signing of the uninstaller in a folder of its own.
  export LUMBO_SIGN_PKCS12=$(realpath "$LUMBO_SIGN_PKCS12")
  defines+=(-DSIGN="$here/sign.sh")
fi
log=$work/makensis.log
LUMBO_SIGN_URL=$website makensis -V2 -WX -INPUTCHARSET UTF8 "${defines[@]}" "$here/installer.nsi" >"$log" 2>&1 ||
  { cat "$log" >&2; echo "installer: makensis failed" >&2; exit 1; }
LUMBO_SIGN_URL=$website "$here/sign.sh" "$out"
