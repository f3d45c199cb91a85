#!/usr/bin/env bash
# Tries the Windows installer of Lumbó under Wine as a user would, in a fresh Wine prefix on a private X
# server: an earlier version installed silently, then this build's installer over it (one copy left, the
# entry among the installed apps updated), the program started from its Start-menu shortcut, the
# silent uninstall leaving nothing behind; then the same with a build signed by a throwaway certificate,
# whose signatures on the .exe, the installer and the installed uninstaller are verified.
# Usage: tests/wine/installer.sh [build-windows folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath "${1:-$root/build-windows}")
setup=$(ls "$out"/lumbo-*-windows-x86_64-setup.exe 2>/dev/null | head -n 1)
[ -f "$out/lumbo.exe" ] && [ -n "$setup" ] ||
  { echo "installer: no lumbo.exe and installer in $out (scripts/build-windows.sh makes them)" >&2; exit 1; }
version=$(basename "$setup"); version=${version#lumbo-}; version=${version%-windows-x86_64-setup.exe}
"$root/scripts/install-deps.sh" wine windows >&2 || { echo "installer: installing Wine and the installer tools failed" >&2; exit 1; }
. "$here/session.sh"

checks=0
work=$(mktemp -d)
cleanup() { wine_session_stop; rm -rf "$work"; }
trap cleanup EXIT
ok() { checks=$((checks + 1)); echo "  ok: $*"; }
failed() { echo "installer: FAILED: $*" >&2; exit 1; }

# --- What the installer leaves ---------------------------------------------------------------------
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumbo'
# reg writes in the console's code page (437 for English).
reg_value() { # name: the value of the uninstall entry, empty when there is none
  "$WINE64" reg query "$key" /v "$1" 2>/dev/null | iconv -f CP437 -t UTF-8 | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
entries() { "$WINE64" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' | grep -ci 'lumb' || true; }
# Everything of Lumbó anywhere in the user's part of the prefix, and the Start menu's shortcut.
traces() { find "$WINEPREFIX/drive_c/users" "$WINEPREFIX/drive_c/Program Files" -iname '*lumb*' 2>/dev/null; }
run_silently() { # installer-or-uninstaller: runs it with /S and waits until it has finished
  "$WINE64" "$1" /S >>"$WINE_SESSION/install.log" 2>&1 || failed "$(basename "$1") /S exited with status $?"
}
wait_removed() { # folder: the uninstaller copies itself away and finishes after it has returned
  local i
  for i in $(seq 100); do [ -e "$1" ] || return 0; sleep 0.2; done
  failed "the uninstaller left $1: $(ls -A "$1" | tr '\n' ' ')"
}

# --- An earlier version, then this build over it ---------------------------------------------------
"$root/scripts/windows/installer.sh" "$out/lumbo.exe" "$root/src/resources/windows/README.txt" 0.0.1 \
  "The Lumbó authors" https://lumbo.example.org "$work/lumbo-0.0.1-windows-x86_64-setup.exe" ||
  failed "making an earlier version's installer failed"

# Without Wine, a session says so, before it starts anything.
message=$(WINE64=/nonexistent/wine64 bash -c '. "$1"; wine_session_start' _ "$here/session.sh" 2>&1) &&
  failed "a Wine session started without Wine"
grep -q 'Wine is not installed' <<<"$message" || failed "without Wine the session says: $message"
ok "without Wine a session says \"Wine is not installed\""

wine_session_start || failed "the Wine session did not start"
echo "installer: $(basename "$setup") under $("$WINE64" --version) on display $DISPLAY"
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
dir=$user_dir/AppData/Local/Programs/Lumbo
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Lumbó.lnk"

run_silently "$work/lumbo-0.0.1-windows-x86_64-setup.exe"
[ "$(reg_value DisplayVersion)" = 0.0.1 ] || failed "after installing 0.0.1 the entry says version '$(reg_value DisplayVersion)'"
ok "0.0.1 installs silently without administrator rights"

run_silently "$setup"
[ "$(ls -A "$dir" | sort | tr '\n' ' ')" = "README.txt Uninstall.exe lumbo.exe " ] ||
  failed "the folder holds: $(ls -A "$dir" | tr '\n' ' ')"
cmp -s "$dir/lumbo.exe" "$out/lumbo.exe" || failed "the installed lumbo.exe is not the build's"
grep -q $'\r$' "$dir/README.txt" && ! grep -q -i -E 'cmake|apt-get|configure|```' "$dir/README.txt" ||
  failed "README.txt is not the user's README with Windows line ends"
[ "$(traces | grep -v -x -F -e "$dir" -e "$dir/lumbo.exe" -e "$dir/README.txt" -e "$dir/Uninstall.exe" -e "$shortcut")" = "" ] ||
  failed "more than one copy: $(traces | tr '\n' ' ')"
[ "$(entries)" = 1 ] || failed "$(entries) entries among the installed apps"
[ "$(reg_value DisplayVersion)" = "$version" ] || failed "the entry says version '$(reg_value DisplayVersion)', not $version"
ok "$version installs over 0.0.1: one folder ($(ls -A "$dir" | tr '\n' ' ')), one shortcut, one entry of version $version"

# The entry among the installed apps: name, version, publisher, icon, size, how to remove it.
[ "$(reg_value DisplayName)" = Lumbó ] || failed "the entry's name is '$(reg_value DisplayName)'"
[ "$(reg_value Publisher)" = "$(sed -n 's/^LUMBO_HOLDER:STRING=//p' "$out/CMakeCache.txt")" ] ||
  failed "the entry's publisher is '$(reg_value Publisher)'"
windir='C:\users\'"$(id -un)"'\AppData\Local\Programs\Lumbo'
[ "$(reg_value DisplayIcon)" = "\"$windir\\lumbo.exe\",0" ] || failed "the entry's icon is '$(reg_value DisplayIcon)'"
[ "$(reg_value UninstallString)" = "\"$windir\\Uninstall.exe\"" ] || failed "the entry's uninstall command is '$(reg_value UninstallString)'"
[ "$(reg_value QuietUninstallString)" = "\"$windir\\Uninstall.exe\" /S" ] || failed "the entry's quiet uninstall is '$(reg_value QuietUninstallString)'"
size_kb=$(( $(reg_value EstimatedSize) ))
installed_kb=$(du -k -s --apparent-size "$dir" | cut -f 1)
[ "$size_kb" -ge $(( installed_kb * 9 / 10 )) ] && [ "$size_kb" -le $(( installed_kb * 11 / 10 )) ] ||
  failed "the entry's size is $size_kb kB, the folder holds $installed_kb kB"
ok "the entry: '$(reg_value DisplayName)' $version by '$(reg_value Publisher)', its icon, $size_kb kB, a quiet uninstall"

# Started from the Start menu: the shortcut starts the program, which shows its splash and main menu.
"$WINE64" start "$(sed 's|^'"$WINEPREFIX"'/drive_c|C:|; s|/|\\|g' <<<"$shortcut")" >>"$WINE_SESSION/install.log" 2>&1 ||
  failed "the shortcut could not be started"
find_window '  About Lumbó!' 60 >/dev/null || failed "the shortcut did not start Lumbó (no splash)"
menu=$(find_window '  Lumbó!  ---  6. lecke' 20) || failed "the program from the shortcut shows no main menu"
ok "the Start-menu shortcut starts Lumbó: the splash, then the main menu"
xdotool windowactivate --sync "$menu" 2>/dev/null || true
sleep 0.3
xdotool key alt+e
for i in $(seq 100); do xdotool search --onlyvisible --name 'Lumb' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name 'Lumb' >/dev/null 2>&1 && failed "End did not end the program started from the shortcut"

# The silent uninstall removes every file, the shortcut and the entry.
run_silently "$dir/Uninstall.exe"
wait_removed "$dir"
[ -z "$(traces)" ] || failed "left after the uninstall: $(traces | tr '\n' ' ')"
[ -z "$(reg_value DisplayName)" ] && [ "$(entries)" = 0 ] || failed "the entry among the installed apps is still there"
ok "the silent uninstall leaves no file, no shortcut and no entry"

# --- Signed with a certificate of the distributor's (here a throwaway one) -------------------------
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Lumbo test signer" \
  -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1 &&
  openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" \
    -passout pass:not-a-secret >/dev/null 2>&1 || failed "making a throwaway certificate failed"
mkdir "$work/signed"
cp "$out/lumbo.exe" "$work/signed/lumbo.exe"
export LUMBO_SIGN_PKCS12=$work/cert.p12 LUMBO_SIGN_PASSWORD=not-a-secret
signing=$("$root/scripts/windows/sign.sh" "$work/signed/lumbo.exe" 2>&1 &&
          "$root/scripts/windows/installer.sh" "$work/signed/lumbo.exe" "$root/src/resources/windows/README.txt" \
            "$version" "The Lumbó authors" https://lumbo.example.org "$work/signed/lumbo-$version-windows-x86_64-setup.exe" 2>&1) ||
  failed "signing failed: $signing"
unset LUMBO_SIGN_PKCS12 LUMBO_SIGN_PASSWORD
! grep -q not-a-secret <<<"$signing" || failed "signing printed the password"
verify() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1; }
verify "$out/lumbo.exe" && failed "the unsigned build verifies as signed"
verify "$work/signed/lumbo.exe" || failed "the signed lumbo.exe does not verify: $(cat "$work/verify.log")"
verify "$work/signed/lumbo-$version-windows-x86_64-setup.exe" || failed "the signed installer does not verify: $(cat "$work/verify.log")"
run_silently "$work/signed/lumbo-$version-windows-x86_64-setup.exe"
verify "$dir/Uninstall.exe" || failed "the installed uninstaller is not signed: $(cat "$work/verify.log")"
verify "$dir/lumbo.exe" || failed "the installed lumbo.exe is not signed"
ok "with a certificate, lumbo.exe, the installer and the uninstaller it writes carry verified signatures"
run_silently "$dir/Uninstall.exe"
wait_removed "$dir"
[ -z "$(traces)" ] || failed "left after uninstalling the signed build: $(traces | tr '\n' ' ')"
ok "the signed build uninstalls silently too, leaving nothing"

echo "installer: $checks checks passed under Wine"
