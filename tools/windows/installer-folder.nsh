; The install folder of the installer (installer.nsi): the one /D= names, whether it can be
; used, and making it. Needs $CreatedTop and the macro FAIL of installer-log.nsh.

; The folder given with /D=, read from the process's own command line: NSIS replaces a /D= whose
; drive does not exist by its default before .onInit runs, and takes /D= out of $CMDLINE, so only
; the command line itself still says what the administrator asked for. "" without /D=.
Function ExplicitFolder
    System::Call 'kernel32::GetCommandLineW() t .r0'
    StrLen $2 $0
    StrCpy $1 0
    ${Do}
        ${If} $1 >= $2
            Push ""
            Return
        ${EndIf}
        StrCpy $3 $0 4 $1
        ; /D= is case-sensitive, as NSIS reads it.
        StrCmpS $3 " /D=" found
        IntOp $1 $1 + 1
    ${Loop}
    found:
    IntOp $1 $1 + 4
    StrCpy $0 $0 "" $1
    ; Whatever Windows passed after it, up to the line's end, trailing blanks cut.
    ${Do}
        StrCpy $3 $0 1 -1
        ${If} $3 != " "
            ${Break}
        ${EndIf}
        StrCpy $0 $0 -1
    ${Loop}
    Push $0
FunctionEnd

; A folder a program can be installed to: a full path on a drive that exists ("D:\…"), or on a
; network share ("\\server\share\…", tried when it is made). Logs and exits 4 otherwise.
Function CheckFolderSpelling
    Exch $0
    StrCpy $1 $0 2
    StrCpy $2 $0 1 1
    StrCpy $3 $0 1 2
    ${If} $1 == "\\"
        Pop $0
        Return
    ${EndIf}
    ${If} $2 != ":"
    ${OrIf} $3 != "\"
        !insertmacro FAIL ${EXIT_BAD_FOLDER} "„$0“ ist kein vollständiger Pfad (etwa D:\Schule\${NAME})."
    ${EndIf}
    StrCpy $1 $0 3
    ${IfNot} ${FileExists} "$1*.*"
        !insertmacro FAIL ${EXIT_BAD_FOLDER} "Das Laufwerk $1 gibt es nicht: „$0“ kann nicht angelegt werden."
    ${EndIf}
    Pop $0
FunctionEnd

; Makes $INSTDIR and tries to write into it; remembers the highest folder of the path it had to
; make (the uninstaller removes that too, when empty). Logs and exits 4 where it cannot.
Function MakeInstallFolder
    StrCpy $CreatedTop ""
    StrCpy $0 $INSTDIR
    ${Do}
        ${If} ${FileExists} "$0\*.*"
            ${Break}
        ${EndIf}
        StrCpy $CreatedTop $0
        ${GetParent} $0 $1
        ${If} $1 == ""
        ${OrIf} $1 == $0
            ${Break}
        ${EndIf}
        StrCpy $0 $1
    ${Loop}
    ClearErrors
    CreateDirectory "$INSTDIR"
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$INSTDIR\*.*"
        !insertmacro FAIL ${EXIT_BAD_FOLDER} "Der Ordner „$INSTDIR“ kann nicht angelegt werden."
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\galaxy-rotation-schreibprobe.tmp" w
    ${If} ${Errors}
        !insertmacro FAIL ${EXIT_BAD_FOLDER} "In den Ordner „$INSTDIR“ darf nicht geschrieben werden."
    ${EndIf}
    FileClose $0
    Delete "$INSTDIR\galaxy-rotation-schreibprobe.tmp"
FunctionEnd
