; The Windows installer of Lumbó, made for scripts/build-windows.sh by
;   scripts/windows/installer.sh (which runs makensis -INPUTCHARSET UTF8 -DVERSION=... -DEXE=... -DREADME=...
;   -DICON=... -DOUTFILE=... -DPUBLISHER=... -DWEBSITE=... [-DSIGN=command] installer.nsi)
; It installs for the user alone (no administrator rights) into %LOCALAPPDATA%\Programs\Lumbo, with a
; Start-menu shortcut and an entry among the installed apps; its uninstaller removes every file it put
; there. /S installs or uninstalls silently. Installing over an earlier version replaces it in its folder.
; With SIGN defined, the uninstaller that the installer carries is signed by that command while it is
; written ("%1" is the file); the installer itself is signed afterwards by the build.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
ManifestDPIAware true

!macro required NAME
  !ifndef ${NAME}
    !error "${NAME} must be defined (-D${NAME}=...)"
  !endif
!macroend
!insertmacro required VERSION
!insertmacro required EXE
!insertmacro required README
!insertmacro required ICON
!insertmacro required OUTFILE
!insertmacro required PUBLISHER
!insertmacro required WEBSITE

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumbo"

Name "Lumbó"
Caption "Lumbó ${VERSION} Setup"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Lumbo"
; An earlier version is replaced where it is.
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
BrandingText "Lumbó ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Lumbó"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Lumbó ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "© ${PUBLISHER}"

!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
!endif

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\lumbo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Lumbó"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Lumbó"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=lumbo.exe" "${EXE}"
  File "/oname=README.txt" "${README}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Lumbó.lnk" "$INSTDIR\lumbo.exe" "" "$INSTDIR\lumbo.exe" 0 \
    SW_SHOWNORMAL "" "Drills for lesson 6 of Szóforgó"

  ; The entry among the installed apps, for this user.
  WriteRegStr HKCU "${KEY}" "DisplayName" "Lumbó"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$\"$INSTDIR\lumbo.exe$\",0"
  WriteRegStr HKCU "${KEY}" "URLInfoAbout" "${WEBSITE}"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Lumbó.lnk"
  Delete "$INSTDIR\lumbo.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Uninstall.exe"
  ; The folder goes when it is empty: what the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KEY}"
SectionEnd
