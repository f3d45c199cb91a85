#!/usr/bin/env bash
# Signs a Windows program file in place with osslsigncode (Authenticode), when the distributor has given a
# certificate:
#   LUMBO_SIGN_PKCS12     the certificate and its private key, a PKCS#12 file (.pfx or .p12)
#   LUMBO_SIGN_PASSWORD   the password of that file (never printed, never on a command line)
#   LUMBO_SIGN_TIMESTAMP  optional: the URL of an RFC 3161 time-stamping service, so that the signature
#                         stays valid after the certificate has expired
# Without LUMBO_SIGN_PKCS12 it does nothing (exit 0). Usage: scripts/windows/sign.sh FILE.exe
set -euo pipefail
file=${1:?usage: sign.sh FILE.exe}
[ -n "${LUMBO_SIGN_PKCS12:-}" ] || exit 0
fail() { echo "sign: $*" >&2; exit 1; }
command -v osslsigncode >/dev/null 2>&1 || fail "osslsigncode is not installed (scripts/install-deps.sh windows installs it)"
[ -r "$LUMBO_SIGN_PKCS12" ] || fail "cannot read the certificate LUMBO_SIGN_PKCS12 ($LUMBO_SIGN_PKCS12)"
[ -n "${LUMBO_SIGN_PASSWORD+set}" ] || fail "LUMBO_SIGN_PKCS12 is set but LUMBO_SIGN_PASSWORD is not"
options=(-pkcs12 "$LUMBO_SIGN_PKCS12" -h sha256 -n "Lumbó" -i "${LUMBO_SIGN_URL:-https://lumbo.example.org}")
[ -z "${LUMBO_SIGN_TIMESTAMP:-}" ] || options+=(-ts "$LUMBO_SIGN_TIMESTAMP")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The password goes through a pipe that only osslsigncode reads.
osslsigncode sign "${options[@]}" -readpass <(printf '%s' "$LUMBO_SIGN_PASSWORD") -in "$file" -out "$work/signed" \
  >"$work/log" 2>&1 || { sed 's/^/  /' "$work/log" >&2; fail "signing $file failed"; }
chmod --reference="$file" "$work/signed"
cp -f "$work/signed" "$file"
echo "sign: signed $(basename "$file")"
