#!/usr/bin/env bash
# Runs a Windows program under Wine in the session that tests/wine/session.sh set up; CTest calls it for
# every test of a Windows build (CMAKE_CROSSCOMPILING_EMULATOR).
# Wine keeps the QT_* variables of Linux away from Windows programs and hands WINEQT_* on to them as
# QT_*; so the settings meant for this program (QT_QPA_PLATFORM=offscreen, ...) go on that way.
for name in $(compgen -e); do
  case $name in
    QT_*) export "WINE$name=${!name}" ;;
  esac
done
exec "${WINE64:-/usr/lib/wine/wine64}" "$@"
