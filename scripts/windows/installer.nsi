; The Windows installer of Lumbó, made for scripts/build-windows.sh by
;   scripts/windows/installer.sh (which runs makensis -INPUTCHARSET UTF8 -DVERSION=... -DEXE=... -DREADME=...
;   -DLICENSE=... -DICON=... -DBITMAP=... -DOUTFILE=... -DPUBLISHER=... -DWEBSITE=... [-DSIGN=command]
;   installer.nsi)
; It installs for the user alone (no administrator rights) into %LOCALAPPDATA%\Programs\Lumbo, with a
; Start-menu shortcut and an entry among the installed apps; its uninstaller removes every file it put
; there. /S installs or uninstalls silently. Installing over an earlier version replaces it in its folder:
; once Lumbó is installed, Setup offers no other folder, and an installed copy in another folder (an
; earlier Setup's, or one named with /D=) is removed before the new one goes in, so that there is always
; one copy and one entry.
; A running Lumbó (its named mutex, or a lumbo.exe that cannot be opened for writing) stops Setup and the
; uninstaller before they change anything: interactively they ask the learner to end it (Retry / Cancel,
; in a box above every window, Lumbó's top-most ones included); silently they exit with status 2.
; The entry runs the uninstaller in place (_?=), so that its exit status is the caller's and it leaves
; no copy of itself in %TEMP%; what it cannot delete while it runs (itself and the folder) a hidden
; command prompt deletes once it has ended.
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
!insertmacro required LICENSE
!insertmacro required ICON
!insertmacro required BITMAP
!insertmacro required OUTFILE
!insertmacro required PUBLISHER
!insertmacro required WEBSITE

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumbo"
; Held by lumbo.exe while it runs (src/main.cpp).
!define MUTEX "Local\org.example.Lumbo"
; The exit status of a Setup or an uninstall that stopped because it could not do its work.
!define FAILED 2

Name "Lumbó"
Caption "Lumbó ${VERSION} Setup"
UninstallCaption "Lumbó ${VERSION} Uninstall"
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

; The stored files keep no time of their own (the build's), so that two builds of one commit are the same.
SetDateSave off
; A file that cannot be written stops Setup (Retry / Cancel): it is never skipped.
AllowSkipFiles off

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\lumbo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Lumbó"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_WELCOME
; The licence is the learner's to read, not a condition of using Lumbó: Next, not I Agree.
!define MUI_LICENSEPAGE_TEXT_TOP "Lumbó is free software under this licence:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept it to install or use Lumbó: it gives you the right to share and change it. Press Next to continue."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_PRE skipFolderWhenInstalled
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

; The folder of the installed copy (from its entry), empty when there is none.
Var installed

; Is a Lumbó running whose files this would change? $0: the folder. Sets $1 to 1 when one is: the mutex
; that lumbo.exe holds, or (for an earlier version, which holds none) its lumbo.exe cannot be opened for
; writing, as Windows keeps a running program's file.
!macro findRunning UN
Function ${UN}findRunning
  StrCpy $1 0
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${MUTEX}") p.r2'
  ${If} $2 P<> 0
    System::Call 'kernel32::CloseHandle(p r2)'
    StrCpy $1 1
  ${ElseIf} ${FileExists} "$0\lumbo.exe"
    ClearErrors
    FileOpen $2 "$0\lumbo.exe" a
    ${If} ${Errors}
      StrCpy $1 1
    ${Else}
      FileClose $2
    ${EndIf}
  ${EndIf}
FunctionEnd

; Waits until no Lumbó runs from the folder $0: asks the learner to end it, above every window; on
; Cancel, or at once when silent, stops with ${FAILED} before anything is changed.
Function ${UN}waitUntilEnded
  ${Do}
    Call ${UN}findRunning
    ${If} $1 = 0
      Return
    ${EndIf}
    ; Lumbó's windows are top-most: so is the box, and, as some systems keep an owned box in its owner's
    ; band, Setup's window too while the box is open.
    ${If} $HWNDPARENT P<> 0
      System::Call 'user32::SetWindowPos(p $HWNDPARENT, p -1, i 0, i 0, i 0, i 0, i 0x13)'
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION|MB_TOPMOST|MB_SETFOREGROUND \
      "Lumbó is running. End it (End in its main menu), then press Retry.$\r$\n$\r$\nCancel leaves Lumbó as it is." \
      /SD IDCANCEL IDRETRY retry
    DetailPrint "Lumbó is running: nothing was changed."
    SetErrorLevel ${FAILED}
    Quit
    retry:
    ${If} $HWNDPARENT P<> 0
      System::Call 'user32::SetWindowPos(p $HWNDPARENT, p -2, i 0, i 0, i 0, i 0, i 0x13)'
    ${EndIf}
  ${Loop}
FunctionEnd
!macroend
!insertmacro findRunning ""
!insertmacro findRunning "un."

Function .onInit
  ReadRegStr $installed HKCU "${KEY}" "InstallLocation"
  ${IfNot} ${FileExists} "$installed\lumbo.exe"
  ${AndIfNot} ${FileExists} "$installed\Uninstall.exe"
    StrCpy $installed ""
  ${EndIf}
FunctionEnd

; Installed already: the new version goes where the old one is, and Setup offers no other folder.
Function skipFolderWhenInstalled
  ${If} $installed != ""
    StrCpy $INSTDIR $installed
    Abort
  ${EndIf}
FunctionEnd

Section "Lumbó"
  SetShellVarContext current
  ; Nothing is changed while Lumbó runs, from this folder or from the installed copy's.
  StrCpy $0 $INSTDIR
  Call waitUntilEnded
  ${If} $installed != ""
  ${AndIf} $installed != $INSTDIR
    StrCpy $0 $installed
    Call waitUntilEnded
    ; The copy in another folder goes first: one copy, one entry.
    DetailPrint "Removing the copy in $installed"
    Delete "$installed\lumbo.exe"
    ${If} ${FileExists} "$installed\lumbo.exe"
      MessageBox MB_OK|MB_ICONSTOP|MB_TOPMOST|MB_SETFOREGROUND \
        "The installed copy in $installed cannot be removed: its lumbo.exe stays. Nothing was installed." /SD IDOK
      SetErrorLevel ${FAILED}
      Quit
    ${EndIf}
    Delete "$installed\README.txt"
    Delete "$installed\LICENSE.txt"
    Delete "$installed\Uninstall.exe"
    RMDir "$installed"
  ${EndIf}
  SetOutPath "$INSTDIR"
  File "/oname=lumbo.exe" "${EXE}"
  File "/oname=README.txt" "${README}"
  File "/oname=LICENSE.txt" "${LICENSE}"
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
  ; In place (_?=): the caller gets the uninstaller's own exit status, and no copy of it stays in %TEMP%.
  WriteRegStr HKCU "${KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\" _?=$INSTDIR"
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S _?=$INSTDIR"
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  StrCpy $0 $INSTDIR
  Call un.waitUntilEnded
  ; The program first: while it stays, so do the entry and the shortcut, to remove it with later.
  Delete "$INSTDIR\lumbo.exe"
  ${If} ${FileExists} "$INSTDIR\lumbo.exe"
    MessageBox MB_OK|MB_ICONSTOP|MB_TOPMOST|MB_SETFOREGROUND \
      "Lumbó could not be removed: $INSTDIR\lumbo.exe stays." /SD IDOK
    SetErrorLevel ${FAILED}
    Abort "Lumbó could not be removed: $INSTDIR\lumbo.exe stays."
  ${EndIf}
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  ; The entry and the shortcut are this copy's only when the entry names this folder: a stale copy's
  ; uninstaller leaves those of the copy installed since.
  ReadRegStr $1 HKCU "${KEY}" "InstallLocation"
  ${If} $1 == $INSTDIR
    Delete "$SMPROGRAMS\Lumbó.lnk"
    DeleteRegKey HKCU "${KEY}"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\README.txt"
  ${OrIf} ${FileExists} "$INSTDIR\LICENSE.txt"
    MessageBox MB_OK|MB_ICONSTOP|MB_TOPMOST|MB_SETFOREGROUND \
      "Lumbó was removed, but not all of its files: see $INSTDIR." /SD IDOK
    SetErrorLevel ${FAILED}
    Abort "Not all of Lumbó's files could be removed from $INSTDIR."
  ${EndIf}
  ; Uninstall.exe itself and the folder (when it is empty: what the user put there stays) once it ends.
SectionEnd

; The uninstaller cannot delete its own file while it runs: a hidden command prompt does, once it has
; ended, and then the folder when it is empty; started without _?=, NSIS ran it from a copy in
; %TEMP%\~nsuN.tmp, which goes too.
Function un.onUninstSuccess
  StrCpy $1 ""
  ${GetFileName} "$EXEDIR" $2
  ${GetParent} "$EXEDIR" $3
  StrCpy $2 $2 4
  ${If} $2 == "~nsu"
  ${AndIf} $3 == $TEMP
    StrCpy $1 ' & rmdir /s /q "$EXEDIR"'
  ${EndIf}
  ; Not in the folder it removes: a process's current folder cannot be removed.
  SetOutPath "$TEMP"
  ExecShell "" "$SYSDIR\cmd.exe" '/d /s /c "cd /d "$TEMP" & for /l %i in (1,1,60) do @(ping -n 2 127.0.0.1 >nul & del /f /q "$INSTDIR\Uninstall.exe" 2>nul & if not exist "$INSTDIR\Uninstall.exe" (rmdir "$INSTDIR" 2>nul$1 & exit))"' SW_HIDE
FunctionEnd
