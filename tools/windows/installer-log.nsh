; The log, the failure with an exit code and the check for administrator rights, for the
; installer (installer.nsi) and its uninstaller alike. Needs $LogFile and $LogHandle.

; The log: UTF-16 with a byte-order mark, as Notepad reads it, one line per step. Installer and
; uninstaller each get their copy of the functions (NSIS keeps them apart by the "un." prefix).
!macro LOG_FUNCTIONS PREFIX
Function ${PREFIX}WriteLog
    Exch $0
    ${If} $LogHandle == ""
        ClearErrors
        FileOpen $LogHandle "$LogFile" w
        ${IfNot} ${Errors}
            FileWriteWord $LogHandle 0xFEFF
        ${EndIf}
    ${EndIf}
    ${If} $LogHandle != ""
        FileWriteUTF16LE $LogHandle "$0$\r$\n"
    ${EndIf}
    DetailPrint "$0"
    Pop $0
FunctionEnd

; The log's place: /LOG=file, else the default of the given name in %TEMP%.
Function ${PREFIX}ChooseLog
    Exch $0
    StrCpy $LogFile "$TEMP\$0"
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/LOG=" $2
    ${IfNot} ${Errors}
    ${AndIf} $2 != ""
        StrCpy $LogFile $2
    ${EndIf}
    Pop $0
FunctionEnd

; Ends the run with an exit code after logging why (and telling the user when not silent).
Function ${PREFIX}Fail
    Exch $0   ; the message
    Exch
    Exch $1   ; the exit code
    Push "Fehler: $0"
    Call ${PREFIX}WriteLog
    Push "Exit-Code $1"
    Call ${PREFIX}WriteLog
    MessageBox MB_ICONSTOP|MB_OK "$0" /SD IDOK
    SetErrorLevel $1
    Quit
FunctionEnd

; Whether the process has administrator rights: "1" or "0" on the stack.
Function ${PREFIX}IsAdmin
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
        Push 1
    ${Else}
        Push 0
    ${EndIf}
FunctionEnd
!macroend
!insertmacro LOG_FUNCTIONS ""
!insertmacro LOG_FUNCTIONS "un."

!macro LOG TEXT
    Push "${TEXT}"
    Call WriteLog
!macroend
!macro UNLOG TEXT
    Push "${TEXT}"
    Call un.WriteLog
!macroend
!macro FAIL CODE TEXT
    Push ${CODE}
    Push "${TEXT}"
    Call Fail
!macroend
!macro UNFAIL CODE TEXT
    Push ${CODE}
    Push "${TEXT}"
    Call un.Fail
!macroend
