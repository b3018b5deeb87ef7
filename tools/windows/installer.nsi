; The German installer of the Windows edition, made by deploy.sh with
;   makensis -DVERSION=<version> -DSTAGE=<portable folder> -DFILELIST=<uninstall list>
;            -DSIZE_KB=<size of the folder in KiB> -DOUTFILE=<setup.exe>
; It installs the portable folder for all users (administrators) or, with /CURRENTUSER, for the
; user who runs it (no administrator rights), adds "Galaxie-Rotation" to the Start menu,
; optionally to the desktop, opens *.galaxie files in the program and lists itself under the
; installed programs with an uninstaller that removes what it installed.
;
; The switches a school's administrator scripts with (docs/Installation-in-der-Schule.md):
;   /S            no questions
;   /CURRENTUSER  for the running user alone, into %LOCALAPPDATA%\Programs\Galaxie-Rotation
;   /NODESKTOP    no shortcut on the desktop
;   /LOG=file     the log there instead of %TEMP%\galaxy-rotation-setup.log
;   /D=folder     the folder; last, without quotes (NSIS's rule)
; Exit codes: 0 installed, 1 cancelled by the user, 2 stopped by an error while installing,
; 3 all users asked for without administrator rights, 4 the folder cannot be used.
; The uninstaller takes /S and /LOG= too, and exits 0, 1, 2 or 3 alike.
;
; A 64-bit installer for the 64-bit program: it runs where the program runs, also under a Wine
; without its 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define NAME "Galaxie-Rotation"
!define EXE "galaxy-rotation.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\galaxy-rotation"
!define PROG_ID "galaxy-rotation.Sitzung"
; Where QSettings keeps the program's settings on Windows (organisation "galaxy-rotation"), and
; the organisation's folder below %APPDATA% that holds the recovery files.
!define SETTINGS_KEY "Software\galaxy-rotation"
!define APPDATA_FOLDER "galaxy-rotation"
!define EXIT_NO_ADMIN 3
!define EXIT_BAD_FOLDER 4

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
; With a certificate (deploy.sh passes SIGN_SCRIPT then): the uninstaller signed before it is
; packed, the installer once it is written.
!ifdef SIGN_SCRIPT
    !uninstfinalize 'sh "${SIGN_SCRIPT}" "%1"' = 0
    !finalize 'sh "${SIGN_SCRIPT}" "%1"' = 0
!endif
; No InstallDir: .onInit chooses the folder by the mode, so that a per-user install never
; starts from Program Files, and a /D= that NSIS would silently replace is seen first.
; Administrators get the prompt to elevate; a user without those rights runs it unelevated,
; for a per-user install.
RequestExecutionLevel highest
ShowInstDetails show
ShowUninstDetails show
BrandingText "${NAME} ${VERSION}"

!define MUI_ICON "${STAGE}/galaxy-rotation.ico"
!define MUI_UNICON "${STAGE}/galaxy-rotation.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "${NAME} jetzt starten"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/lizenzen/GPL-3.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${NAME} – Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GPL-3.0-or-later"

Var PerUser      ; 1: for the running user (HKCU, the user's folders); 0: for all users
Var LogFile
Var LogHandle
Var CreatedTop   ; the highest folder of the install path this install had to make

!include "${__FILEDIR__}/installer-log.nsh"
!include "${__FILEDIR__}/installer-folder.nsh"

Section "${NAME} (Programm)" SecProgram
    SectionIn RO
    ${If} $PerUser == 1
        ReadEnvStr $0 USERNAME
        !insertmacro LOG "${NAME} ${VERSION}: Installation für den Benutzer $0 nach $INSTDIR"
    ${Else}
        !insertmacro LOG "${NAME} ${VERSION}: Installation für alle Benutzer nach $INSTDIR"
    ${EndIf}
    Call MakeInstallFolder
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    !insertmacro LOG "Dateien kopiert, Deinstallationsprogramm geschrieben"

    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
    !insertmacro LOG "Startmenü: $SMPROGRAMS\${NAME}.lnk"

    ; Saved lessons (*.galaxie) open in the program, with its icon: for all users in HKLM, for
    ; one user in HKCU (SHCTX follows SetShellVarContext).
    WriteRegStr SHCTX "Software\Classes\.galaxie" "" "${PROG_ID}"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "Galaxie-Rotation-Sitzung"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\galaxy-rotation.ico"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    !insertmacro LOG "Dateityp .galaxie eingetragen"

    ; "Apps" / "Programme und Features"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "galaxy-rotation authors"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ; An install over an earlier one finds its folders there already: what that one made stays
    ; remembered.
    ${If} $CreatedTop != ""
        WriteRegStr SHCTX "${UNINSTALL_KEY}" "CreatedFolder" "$CreatedTop"
    ${EndIf}
    !insertmacro LOG "Eintrag unter „Apps“ geschrieben"
SectionEnd

Section "Verknüpfung auf dem Desktop" SecDesktop
    CreateShortCut "$DESKTOP\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
    !insertmacro LOG "Desktop: $DESKTOP\${NAME}.lnk"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Das Programm mit Startmenü-Eintrag und Sitzungsdateien (*.galaxie)."
    !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Eine Verknüpfung „${NAME}“ auf dem Desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    SetRegView 64
    Push "galaxy-rotation-setup.log"
    Call ChooseLog
    ${GetParameters} $R0

    StrCpy $PerUser 0
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $R1
    ${IfNot} ${Errors}
        StrCpy $PerUser 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/NODESKTOP" $R1
    ${IfNot} ${Errors}
        SectionSetFlags ${SecDesktop} 0
    ${EndIf}

    ${If} $PerUser == 0
        Call IsAdmin
        Pop $0
        ${If} $0 == 0
            ${If} ${Silent}
                !insertmacro FAIL ${EXIT_NO_ADMIN} "Für alle Benutzer zu installieren braucht Administratorrechte; /CURRENTUSER installiert nur für diesen Benutzer."
            ${EndIf}
            MessageBox MB_YESNO|MB_ICONQUESTION "Für alle Benutzer zu installieren braucht Administratorrechte.$\r$\n$\r$\nNur für Sie installieren (in Ihrem Benutzerordner)?" IDYES peruser
            !insertmacro FAIL ${EXIT_NO_ADMIN} "Abgebrochen: keine Administratorrechte."
            peruser:
            StrCpy $PerUser 1
        ${EndIf}
    ${EndIf}
    ${If} $PerUser == 1
        SetShellVarContext current
    ${Else}
        SetShellVarContext all
    ${EndIf}

    Call ExplicitFolder
    Pop $0
    ${If} $0 != ""
        Push $0
        Call CheckFolderSpelling
        StrCpy $INSTDIR $0
    ${Else}
        ; A folder chosen at an earlier install is offered again.
        ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $0 != ""
            StrCpy $INSTDIR $0
        ${ElseIf} $PerUser == 1
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${NAME}"
        ${Else}
            StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
        ${EndIf}
    ${EndIf}
FunctionEnd

Function .onInstSuccess
    !insertmacro LOG "Fertig, Exit-Code 0"
FunctionEnd

Function .onInstFailed
    !insertmacro LOG "Abgebrochen, Exit-Code 2"
FunctionEnd

Function un.onInit
    SetRegView 64
    Push "galaxy-rotation-uninstall.log"
    Call un.ChooseLog
    ; An install for all users is the one HKLM names at this folder; else it was for this user.
    StrCpy $PerUser 1
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $PerUser 0
        Call un.IsAdmin
        Pop $0
        ${If} $0 == 0
            !insertmacro UNFAIL ${EXIT_NO_ADMIN} "Eine Installation für alle Benutzer zu entfernen braucht Administratorrechte."
        ${EndIf}
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; The settings (HKCU\Software\galaxy-rotation) of every user whose registry Windows has loaded
; (those logged on, and the one who removes it); the others' hives are theirs alone.
Function un.RemoveEveryUsersSettings
    StrCpy $1 0
    ${Do}
        EnumRegKey $0 HKU "" $1
        ${If} $0 == ""
            ${Break}
        ${EndIf}
        DeleteRegKey HKU "$0\${SETTINGS_KEY}"
        IntOp $1 $1 + 1
    ${Loop}
FunctionEnd

; The recovery folder (%APPDATA%\galaxy-rotation) of every user with a profile on this computer.
Function un.RemoveEveryUsersRecovery
    StrCpy $1 0
    ${Do}
        EnumRegKey $0 HKLM "Software\Microsoft\Windows NT\CurrentVersion\ProfileList" $1
        ${If} $0 == ""
            ${Break}
        ${EndIf}
        ReadRegStr $2 HKLM "Software\Microsoft\Windows NT\CurrentVersion\ProfileList\$0" "ProfileImagePath"
        ExpandEnvStrings $2 $2
        ${If} $2 != ""
        ${AndIf} ${FileExists} "$2\AppData\Roaming\${APPDATA_FOLDER}\*.*"
            RMDir /r "$2\AppData\Roaming\${APPDATA_FOLDER}"
        ${EndIf}
        IntOp $1 $1 + 1
    ${Loop}
FunctionEnd

Section "Uninstall"
    !insertmacro UNLOG "${NAME} ${VERSION}: Entfernen aus $INSTDIR"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$DESKTOP\${NAME}.lnk"
    ; The file type only while it is still ours.
    ReadRegStr $0 SHCTX "Software\Classes\.galaxie" ""
    StrCmp $0 "${PROG_ID}" 0 +2
        DeleteRegKey SHCTX "Software\Classes\.galaxie"
    DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    ReadRegStr $R1 SHCTX "${UNINSTALL_KEY}" "CreatedFolder"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    !insertmacro UNLOG "Startmenü, Desktop, Dateityp und Eintrag unter „Apps“ entfernt"

    ; The program's own settings and recovery files: of every user for an install for all, else
    ; of this user. An administrator's presets (HKLM\Software\galaxy-rotation) are theirs to keep.
    ${If} $PerUser == 0
        Call un.RemoveEveryUsersSettings
        Call un.RemoveEveryUsersRecovery
    ${EndIf}
    SetShellVarContext current
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    RMDir /r "$APPDATA\${APPDATA_FOLDER}"
    ${If} $PerUser == 0
        SetShellVarContext all
    ${EndIf}
    !insertmacro UNLOG "Einstellungen und Wiederherstellungsdateien entfernt"

    !include "${FILELIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The folders above it that the install made, as far as they are empty now.
    ${If} $R1 != ""
        StrCpy $0 $INSTDIR
        ${Do}
            ${GetParent} $0 $0
            StrLen $1 $R1
            StrCpy $2 $0 $1
            ${If} $0 == ""
            ${OrIf} $2 != $R1
                ${Break}
            ${EndIf}
            RMDir "$0"
        ${Loop}
    ${EndIf}
    !insertmacro UNLOG "Dateien entfernt, Exit-Code 0"
SectionEnd
