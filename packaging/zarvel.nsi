; The Windows installer: Zarvel into Program Files (all users) or into the
; user's own programs folder (this user), a Start-menu entry, and an
; uninstaller listed in Windows' Apps list. The uninstaller removes the
; program's own files and leaves the user's: the settings in the
; configuration folder (%APPDATA%\Zarvel) and the copies of MAME's answers in
; the cache folder (%LOCALAPPDATA%\Zarvel); its confirmation page says so.
;   makensis -DSTAGE=folder -DVERSION=1.0.0 -DOUTFILE=setup.exe -DICON=zarvel.ico \
;            -DREADME=README-windows-setup.txt zarvel.nsi
; Silent: setup.exe /S [/AllUsers | /CurrentUser]; uninstall.exe /S likewise.
; A 64-bit installer, as the program is (and as Wine without 32-bit support runs it).
Target amd64-unicode

!define APPNAME "Zarvel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarvel"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APPNAME}"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zarvel.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Zarvel will be removed. Your settings in %APPDATA%\Zarvel and the copies of MAME's answers in %LOCALAPPDATA%\Zarvel are kept; delete those folders to remove them too."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APPNAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APPNAME} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The Zarvel developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Zarvel developers"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Zarvel"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    ; The zip's README speaks of a portable copy; an installed one gets its own.
    File /oname=README.txt "${README}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\zarvel.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APPNAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Zarvel developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zarvel.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ; The program's own files only: the user's settings (%APPDATA%\Zarvel)
    ; and the copies of MAME's answers (%LOCALAPPDATA%\Zarvel) stay.
    Delete "$SMPROGRAMS\${APPNAME}.lnk"
    Delete "$INSTDIR\zarvel.exe"
    Delete "$INSTDIR\zarvel-ini.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\zarvel.INI"
    Delete "$INSTDIR\README.txt"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\imageformats"
    RMDir /r "$INSTDIR\styles"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; The writers' lock file, which Zarvel on Windows leaves beside the
    ; settings (it holds nothing once Zarvel has ended), goes too; nothing
    ; else of the settings folder is touched. It is in this user's own
    ; %APPDATA%, however Zarvel was installed (last: this changes $APPDATA).
    SetShellVarContext current
    Delete "$APPDATA\${APPNAME}\zarvel.INI.lock"
SectionEnd
