#!/usr/bin/env bash
# Tries the Windows installer of Lumbó under Wine as a user would, in a fresh Wine prefix on a private X
# server: an earlier version installed silently, then this build's installer over it (one copy left, the
# entry among the installed apps updated), the program started from its Start-menu shortcut, the
# silent uninstall leaving nothing behind (not even in %TEMP%); then, with Lumbó running, Setup and the
# uninstaller, interactive (a box above Lumbó's top-most main menu: Retry goes on once Lumbó has ended,
# Cancel changes nothing) and silent (status 2, nothing changed), an earlier Lumbó that holds no mutex
# included; a reinstall into another folder (the old copy goes, one entry and shortcut) and a stale
# uninstaller that leaves the new copy's entry; last the same with a build signed by a throwaway
# certificate, whose signatures on the .exe, the installer and the installed uninstaller are verified.
# Usage: tests/wine/installer.sh [build-windows folder]   (LUMBO_INSTALLER_CASES: the parts to run)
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
# LUMBO_INSTALLER_CASES names the parts to run (all by default), to try one alone or an earlier installer.
cases=${LUMBO_INSTALLER_CASES:-upgrade running-setup silent-upgrade running-uninstall other-folder signed}
case_on() { [[ " $cases " == *" $1 "* ]]; }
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
# What Setup and the uninstaller may leave in %TEMP%: NSIS's own folders (~nsuN.tmp, the uninstaller's
# copy of itself; nsXXXX.tmp, its plug-ins).
temp_left() { find "$user_dir/Temp" "$user_dir/AppData/Local/Temp" -mindepth 1 -maxdepth 1 \( -iname '~nsu*' -o -iname 'ns*.tmp' \) 2>/dev/null; }
run_silently() { # installer-or-uninstaller [arguments]: runs it with /S and waits until it has finished
  local exe=$1
  shift
  "$WINE64" "$exe" /S "$@" >>"$WINE_SESSION/install.log" 2>&1 || failed "$(basename "$exe") /S $* exited with status $?"
}
status_of() { # installer-or-uninstaller [arguments]: its exit status, run as given
  local rc=0
  "$WINE64" "$@" >>"$WINE_SESSION/install.log" 2>&1 || rc=$?
  echo "$rc"
}
wait_removed() { # folder: the uninstaller's own file and its folder go once it has ended
  local i
  for i in $(seq 100); do [ -e "$1" ] || return 0; sleep 0.2; done
  failed "the uninstaller left $1: $(ls -A "$1" | tr '\n' ' ')"
}
wait_no_temp() { # %TEMP% holds nothing of NSIS's once the uninstaller's helper has ended
  local i
  for i in $(seq 100); do [ -z "$(temp_left)" ] && return 0; sleep 0.2; done
  failed "left in %TEMP%: $(temp_left | tr '\n' ' ')"
}
windows_path() { sed 's|^'"$WINEPREFIX"'/drive_c|C:|; s|/|\\|g' <<<"$1"; }
# The entry's command (UninstallString or QuietUninstallString) split as Windows would: the quoted
# program, then its arguments.
entry_command() {
  local command program
  command=$(reg_value "$1")
  program=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$command")
  [ -n "$program" ] || failed "the entry's $1 is '$command'"
  printf '%s\n' "$program"
  sed 's/^"[^"]*" *//' <<<"$command" | tr ' ' '\n' | grep .
}
the_copy() { # folder: lumbo.exe, README.txt, LICENSE.txt and Uninstall.exe, nothing else
  [ "$(ls -A "$1" 2>/dev/null | sort | tr '\n' ' ')" = "LICENSE.txt README.txt Uninstall.exe lumbo.exe " ]
}

# --- Lumbó running ---------------------------------------------------------------------------------
menu_title='  Lumbó!  ---  6. lecke'
lumbo_pid=
start_lumbo() { # folder: starts its lumbo.exe and waits for the main menu, top-most
  (cd "$1" && exec "$WINE64" "$1/lumbo.exe") >>"$WINE_SESSION/lumbo.log" 2>&1 &
  lumbo_pid=$!
  menu=$(find_window "$menu_title" 60) || failed "Lumbó in $1 shows no main menu"
  is_above "$menu" || failed "Lumbó's main menu is not top-most"
}
# NSIS's window: its title is the caption, on most pages with a blank after it (its boxes' is the caption
# alone). Waits up to a minute for it and prints its id.
window_titled() { # caption
  local i id
  for i in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
start_lumbo_seen() { # a Lumbó that something else started: its main menu
  lumbo_pid=
  menu=$(find_window "$menu_title" 60)
}
end_lumbo() { # End in the main menu, as the learner does
  local i
  activate "$menu"
  keys alt+e
  [ -z "$lumbo_pid" ] || wait "$lumbo_pid" 2>/dev/null || true
  lumbo_pid=
  for i in $(seq 100); do window_named "$menu_title" >/dev/null || return 0; sleep 0.1; done
  failed "End did not end Lumbó"
}
# Wine's message boxes copy no text with Ctrl+C: what a box says is read from Wine's trace of them
# (WINEDEBUG=+msgbox, in the file $trace).
trace=
boxes_said() { sed -n 's/^.*trace:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' "$trace" 2>/dev/null; }
traced() { # command...: runs it in the background with its message boxes traced into a file of its own
  trace=$(mktemp "$work/trace.XXXXXX")
  WINEDEBUG=+msgbox "$@" >"$trace" 2>&1 &
}
# The box that asks the learner to end Lumbó, over the window titled $1 (a box's caption is its
# owner's): above every window, Lumbó's top-most main menu included, with the words it says.
running_box() { # title owner-id
  local i id text
  for i in $(seq 300); do
    id=$(windows_named "$1" | grep -vx "${2:-none}" | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || failed "no box over '$1' while Lumbó runs"
  sleep 0.5
  is_above "$id" || failed "the box over '$1' is not top-most: $(net_state "$id")"
  stacked_above "$id" "$menu" || failed "the box over '$1' is below Lumbó's main menu"
  text=$(boxes_said | tail -n 1)
  grep -q '^Lumb.* is running\. End it (End in its main menu), then press Retry\.' <<<"$text" ||
    failed "the box over '$1' says: $text"
  box=$id
}

# --- An earlier version, then this build over it ---------------------------------------------------
# The earlier version's program: this build's, with bytes of its own after the end, which Windows ignores.
mkdir "$work/earlier"
cp "$out/lumbo.exe" "$work/earlier/lumbo.exe"
printf 'an earlier version' >>"$work/earlier/lumbo.exe"
"$root/scripts/windows/installer.sh" "$work/earlier/lumbo.exe" "$root/src/resources/windows/README.txt" \
  "$out/LICENSE.txt" 0.0.1 "The Lumbó authors" https://lumbo.example.org "$work/lumbo-0.0.1-windows-x86_64-setup.exe" ||
  failed "making an earlier version's installer failed"
earlier_setup=$work/lumbo-0.0.1-windows-x86_64-setup.exe
# An earlier Lumbó that holds no mutex: a program that only waits, built here.
x86_64-w64-mingw32-gcc -municode -mwindows -O2 -o "$work/nomutex.exe" -x c - <<'EOC' ||
#include <windows.h>
int WINAPI wWinMain(HINSTANCE a, HINSTANCE b, PWSTR c, int d) { Sleep(120000); return 0; }
EOC
  failed "building the stand-in for an earlier Lumbó failed"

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
windir=$(windows_path "$dir")

if case_on upgrade; then
run_silently "$earlier_setup"
[ "$(reg_value DisplayVersion)" = 0.0.1 ] || failed "after installing 0.0.1 the entry says version '$(reg_value DisplayVersion)'"
ok "0.0.1 installs silently without administrator rights"

run_silently "$setup"
the_copy "$dir" || failed "the folder holds: $(ls -A "$dir" | tr '\n' ' ')"
cmp -s "$dir/lumbo.exe" "$out/lumbo.exe" || failed "the installed lumbo.exe is not the build's"
# The user's README (its source offer names apt-get, so the words of the developers' README tell
# nothing): the build's file, with Windows line ends.
cmp -s "$dir/README.txt" "$out/README.txt" && grep -q $'\r$' "$dir/README.txt" && ! grep -q -i -E 'cmake|```' "$dir/README.txt" ||
  failed "README.txt is not the user's README with Windows line ends"
cmp -s "$dir/LICENSE.txt" "$out/LICENSE.txt" && grep -q 'GNU GENERAL PUBLIC LICENSE' "$dir/LICENSE.txt" ||
  failed "LICENSE.txt is not the build's licence text"
[ "$(traces | grep -v -x -F -e "$dir" -e "$dir/lumbo.exe" -e "$dir/README.txt" -e "$dir/LICENSE.txt" -e "$dir/Uninstall.exe" -e "$shortcut")" = "" ] ||
  failed "more than one copy: $(traces | tr '\n' ' ')"
[ "$(entries)" = 1 ] || failed "$(entries) entries among the installed apps"
[ "$(reg_value DisplayVersion)" = "$version" ] || failed "the entry says version '$(reg_value DisplayVersion)', not $version"
ok "$version installs over 0.0.1: one folder ($(ls -A "$dir" | tr '\n' ' ')), one shortcut, one entry of version $version"

# The entry among the installed apps: name, version, publisher, icon, size, how to remove it.
[ "$(reg_value DisplayName)" = Lumbó ] || failed "the entry's name is '$(reg_value DisplayName)'"
[ "$(reg_value Publisher)" = "$(sed -n 's/^LUMBO_HOLDER:STRING=//p' "$out/CMakeCache.txt")" ] ||
  failed "the entry's publisher is '$(reg_value Publisher)'"
[ "$(reg_value DisplayIcon)" = "\"$windir\\lumbo.exe\",0" ] || failed "the entry's icon is '$(reg_value DisplayIcon)'"
[ "$(reg_value UninstallString)" = "\"$windir\\Uninstall.exe\" _?=$windir" ] || failed "the entry's uninstall command is '$(reg_value UninstallString)'"
[ "$(reg_value QuietUninstallString)" = "\"$windir\\Uninstall.exe\" /S _?=$windir" ] || failed "the entry's quiet uninstall is '$(reg_value QuietUninstallString)'"
size_kb=$(( $(reg_value EstimatedSize) ))
installed_kb=$(du -k -s --apparent-size "$dir" | cut -f 1)
[ "$size_kb" -ge $(( installed_kb * 9 / 10 )) ] && [ "$size_kb" -le $(( installed_kb * 11 / 10 )) ] ||
  failed "the entry's size is $size_kb kB, the folder holds $installed_kb kB"
ok "the entry: '$(reg_value DisplayName)' $version by '$(reg_value Publisher)', its icon, $size_kb kB, a quiet uninstall"

# Started from the Start menu: the shortcut starts the program, which shows its splash and main menu.
"$WINE64" start "$(windows_path "$shortcut")" >>"$WINE_SESSION/install.log" 2>&1 ||
  failed "the shortcut could not be started"
find_window '  About Lumbó!' 60 >/dev/null || failed "the shortcut did not start Lumbó (no splash)"
menu=$(find_window "$menu_title" 20) || failed "the program from the shortcut shows no main menu"
ok "the Start-menu shortcut starts Lumbó: the splash, then the main menu"
activate "$menu"
xdotool key alt+e
for i in $(seq 100); do xdotool search --onlyvisible --name 'Lumb' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name 'Lumb' >/dev/null 2>&1 && failed "End did not end the program started from the shortcut"

# The silent uninstall removes every file, the shortcut and the entry, and leaves nothing in %TEMP%.
run_silently "$dir/Uninstall.exe"
wait_removed "$dir"
wait_no_temp
[ -z "$(traces)" ] || failed "left after the uninstall: $(traces | tr '\n' ' ')"
[ -z "$(reg_value DisplayName)" ] && [ "$(entries)" = 0 ] || failed "the entry among the installed apps is still there"
ok "the silent uninstall leaves no file, no shortcut, no entry and nothing in %TEMP%"
fi

# --- Setup while Lumbó runs, interactive -----------------------------------------------------------
if case_on running-setup; then
# Lumbó's main menu is top-most: the box that asks to end it must stand above it, not behind it. The
# folder is not offered again (welcome, licence, then installing); Retry goes on once Lumbó has ended.
run_silently "$earlier_setup"
start_lumbo "$dir"
traced "$WINE64" "$setup"
setup_pid=$!
setup_title="Lumbó $version Setup"
setup_window=$(window_titled "$setup_title") || failed "Setup shows no window"
activate "$setup_window"
keys Return            # Welcome: Next
sleep 1
activate "$setup_window"
keys Return            # the licence: I Agree; the folder is not asked for again, installing begins
running_box "$setup_title" "$setup_window"
cmp -s "$dir/lumbo.exe" "$work/earlier/lumbo.exe" || failed "Setup changed lumbo.exe while Lumbó ran"
end_lumbo
activate "$box"
keys r                 # Retry
for i in $(seq 300); do cmp -s "$dir/lumbo.exe" "$out/lumbo.exe" && [ "$(reg_value DisplayVersion)" = "$version" ] && break; sleep 0.1; done
cmp -s "$dir/lumbo.exe" "$out/lumbo.exe" || failed "after Retry Setup did not install lumbo.exe"
[ "$(reg_value DisplayVersion)" = "$version" ] || failed "after Retry the entry says version '$(reg_value DisplayVersion)'"
# The finish page: Finish with "Start Lumbó" as it is (ticked) starts the new version.
sleep 1
activate "$setup_window"
keys Return
for i in $(seq 300); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$setup_pid" 2>/dev/null && failed "Finish did not end Setup"
wait "$setup_pid" || failed "Setup exited with status $? after Retry"
start_lumbo_seen || failed "Finish did not start Lumbó"
end_lumbo
the_copy "$dir" || failed "after Retry the folder holds: $(ls -A "$dir" | tr '\n' ' ')"
ok "Setup while Lumbó runs: a box above Lumbó's top-most main menu asks to end it; Retry installs $version"
fi

# --- Setup while Lumbó runs, silent ----------------------------------------------------------------
# The upgrade stops with status 2 and changes nothing: for this Lumbó (its mutex) and for an earlier one
# that holds none (its lumbo.exe cannot be written).
if case_on silent-upgrade; then
run_silently "$earlier_setup"
for program in mutex nomutex; do
  if [ "$program" = nomutex ]; then
    cp "$work/nomutex.exe" "$dir/lumbo.exe"
    (cd "$dir" && exec "$WINE64" "$dir/lumbo.exe") >>"$WINE_SESSION/lumbo.log" 2>&1 &
    lumbo_pid=$!
    sleep 2
  else
    start_lumbo "$dir"
  fi
  cp "$dir/lumbo.exe" "$work/running.exe"
  rc=$(status_of "$setup" /S)
  [ "$rc" = 2 ] || failed "a silent upgrade while Lumbó ($program) runs exits with status $rc, not 2"
  cmp -s "$dir/lumbo.exe" "$work/running.exe" || failed "a silent upgrade while Lumbó ($program) runs changed lumbo.exe"
  [ "$(reg_value DisplayVersion)" = 0.0.1 ] || failed "a silent upgrade while Lumbó ($program) runs changed the entry to '$(reg_value DisplayVersion)'"
  if [ "$program" = nomutex ]; then kill "$lumbo_pid"; wait "$lumbo_pid" 2>/dev/null || true; else end_lumbo; fi
done
ok "a silent upgrade while Lumbó runs (with its mutex or an earlier one without) exits with status 2 and changes nothing"
fi

# --- The uninstaller while Lumbó runs --------------------------------------------------------------
# As the entry runs it: silently it stops with status 2; interactively a box above Lumbó asks to end
# it, and Cancel leaves it too. Either way lumbo.exe, the entry and the shortcut stay.
if case_on running-uninstall; then
run_silently "$setup"
start_lumbo "$dir"
mapfile -t quiet < <(entry_command QuietUninstallString)
rc=$(status_of "${quiet[@]}")
[ "$rc" = 2 ] || failed "the quiet uninstall while Lumbó runs exits with status $rc, not 2"
the_copy "$dir" && [ -e "$shortcut" ] && [ "$(reg_value DisplayVersion)" = "$version" ] ||
  failed "the quiet uninstall while Lumbó runs changed something: $(ls -A "$dir" | tr '\n' ' '), entry '$(reg_value DisplayVersion)'"
mapfile -t interactive < <(entry_command UninstallString)
traced "$WINE64" "${interactive[@]}"
uninstall_pid=$!
uninstall_title="Lumbó $version Uninstall"
uninstall_window=$(window_titled "$uninstall_title") || failed "the uninstaller shows no window"
activate "$uninstall_window"
keys Return            # the confirmation: Uninstall
running_box "$uninstall_title" "$uninstall_window"
activate "$box"
keys Escape            # Cancel
for i in $(seq 300); do kill -0 "$uninstall_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$uninstall_pid" 2>/dev/null && failed "Cancel did not end the uninstaller"
rc=0; wait "$uninstall_pid" || rc=$?
[ "$rc" = 2 ] || failed "the uninstaller cancelled while Lumbó runs exits with status $rc, not 2"
the_copy "$dir" && [ -e "$shortcut" ] && [ "$(reg_value DisplayVersion)" = "$version" ] ||
  failed "the cancelled uninstall changed something: $(ls -A "$dir" | tr '\n' ' ')"
end_lumbo
ok "the uninstaller while Lumbó runs: status 2 when quiet, a box above Lumbó when not; lumbo.exe, entry and shortcut stay"
fi

# --- Reinstalling into another folder -------------------------------------------------------------
# The copy installed before goes: one copy, one entry, one shortcut, all of the new folder. A stale copy
# of the uninstaller (here in a folder of its own) leaves the new copy's entry and shortcut.
if case_on other-folder; then
run_silently "$setup"
other=$user_dir/Other/Lumbo
run_silently "$setup" "/D=$(windows_path "$other")"
[ ! -e "$dir" ] || failed "reinstalling into another folder left the old copy: $(ls -A "$dir" | tr '\n' ' ')"
the_copy "$other" || failed "the new folder holds: $(ls -A "$other" 2>/dev/null | tr '\n' ' ')"
[ "$(entries)" = 1 ] && [ "$(reg_value InstallLocation)" = "$(windows_path "$other")" ] ||
  failed "after reinstalling elsewhere: $(entries) entries, installed in '$(reg_value InstallLocation)'"
iconv -f UTF-16LE -t UTF-8 "$shortcut" 2>/dev/null | grep -a -q -F 'Other\Lumbo\lumbo.exe' || strings -a "$shortcut" | grep -q -F 'Other\Lumbo\lumbo.exe' ||
  failed "the shortcut does not start the new copy"
mkdir -p "$user_dir/Stale"
cp "$other/Uninstall.exe" "$user_dir/Stale/Uninstall.exe"
rc=$(status_of "$user_dir/Stale/Uninstall.exe" /S "_?=$(windows_path "$user_dir/Stale")")
[ -e "$shortcut" ] && [ "$(reg_value InstallLocation)" = "$(windows_path "$other")" ] ||
  failed "a stale uninstaller (status $rc) removed the new copy's shortcut or entry"
rm -rf "$user_dir/Stale"
run_silently "$other/Uninstall.exe"
wait_removed "$other"
wait_no_temp
[ -z "$(traces | grep -v -x -F "$user_dir/Other")" ] && [ "$(entries)" = 0 ] || failed "left after uninstalling the moved copy: $(traces | tr '\n' ' ')"
rmdir "$user_dir/Other"
ok "reinstalling into another folder moves the copy (one folder, entry and shortcut); a stale uninstaller leaves them"
fi

# --- Signed with a certificate of the distributor's (here a throwaway one) -------------------------
if case_on signed; then
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Lumbo test signer" \
  -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1 &&
  openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" \
    -passout pass:not-a-secret >/dev/null 2>&1 || failed "making a throwaway certificate failed"
mkdir "$work/signed"
cp "$out/lumbo.exe" "$work/signed/lumbo.exe"
export LUMBO_SIGN_PKCS12=$work/cert.p12 LUMBO_SIGN_PASSWORD=not-a-secret
signing=$("$root/scripts/windows/sign.sh" "$work/signed/lumbo.exe" 2>&1 &&
          "$root/scripts/windows/installer.sh" "$work/signed/lumbo.exe" "$root/src/resources/windows/README.txt" \
            "$out/LICENSE.txt" "$version" "The Lumbó authors" https://lumbo.example.org "$work/signed/lumbo-$version-windows-x86_64-setup.exe" 2>&1) ||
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
fi

# Whatever was cancelled or refused on the way, NSIS's folders in %TEMP% went with it.
wait_no_temp
ok "nothing of Setup's or the uninstaller's is left in %TEMP% ($(find "$user_dir/Temp" -mindepth 1 -maxdepth 1 | wc -l) entries there)"
echo "installer: $checks checks passed under Wine"
