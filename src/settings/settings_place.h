#pragma once

#include <QString>
#include <QStringList>

namespace zarvel {

// Where the settings file is, for a program at executablePath:
//   - portable (as always): beside the program, named after it, when the
//     program's folder is not one of the system's program folders and the
//     file is there or the folder may be written (an unzipped folder, a
//     folder of the user's own, the demo);
//   - installed: in the user's configuration folder (userFolder, such as
//     ~/.config/zarvel or %APPDATA%\Zarvel), named after the program, when
//     the program lives in a system folder (/usr, /opt, Program Files) or in
//     a folder that is not to be written.
struct SettingsPlace {
    QString path;
    bool installed = false;
};
SettingsPlace ChooseSettingsPlace(const QString& executablePath, const QString& userFolder,
                                  const QStringList& systemFolders);

// The system's program folders: /usr, /opt, /bin, /sbin, /lib, /snap on
// Linux; the Program Files folders, Windows' own and the user's own
// programs folder (%LOCALAPPDATA%\Programs) on Windows.
QStringList SystemProgramFolders();
// The user's folder for Zarvel's settings: $XDG_CONFIG_HOME/zarvel (or
// ~/.config/zarvel) on Linux, %APPDATA%\Zarvel on Windows.
QString UserSettingsFolder();
// The user's folder for what Zarvel can make again: $XDG_CACHE_HOME/zarvel
// (or ~/.cache/zarvel) on Linux, %LOCALAPPDATA%\Zarvel on Windows.
QString UserCacheFolder();

// Where Zarvel keeps MAME's answers (its list, its facts, its ROM verdicts):
// derived data, which may be deleted at any time. Installed, in the user's
// cache folder (cacheFolder), apart from the settings and out of backups
// and roaming profiles; portable, beside the settings file, so that the
// folder carries everything with it.
QString KeptFilesFolder(const SettingsPlace& place, const QString& cacheFolder);

// Makes an installed settings file on its first start: its folder, and the
// file as a copy of the sample (the settings file beside the program when
// there is one, else the sample built into the program). Nothing happens
// when the file is there. False when it could not be made; the program then
// starts without settings and says so when it saves.
bool MakeInstalledSettings(const SettingsPlace& place, const QString& besideProgram);

} // namespace zarvel
