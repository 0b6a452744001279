#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zarvel {

class FileSystem;

// Where MAME is, from the path the user gave in Setup. Two forms:
//   - the DOS layout: "C:\MAME\MAME.EXE", the game folders beside MAME.EXE,
//     MAME started as "mame" in that folder;
//   - MAME's program as the system writes its path ("/usr/games/mame",
//     "~/mame/mame64"; Linux only): MAME's folder is the folder that holds
//     the program, which is started by its own name there.
struct MameLocation {
    bool dosLayout = true;
    QString programPath; // the host path of the program (the second form)
    QString folderDos;   // MAME's folder as a DOS path (second form)
    QString programName; // the first word of MAME's command line
};

// The second form when mamePath is a host path of a program (starts with
// "/" or "~" and does not name MAME.EXE); nothing for the DOS layout.
std::optional<MameLocation> LocateMameProgram(const QString& mamePath, const FileSystem& fs);

// The first word of MAME's command line for a MAME path.
QString MameProgramName(const QString& mamePath, const FileSystem& fs);

// A MAME installed on this computer, as the system writes its path: on the
// search path, then in the usual places (/usr/games/mame,
// /usr/local/games/mame, ~/mame/mame, ~/mame/mame64); mame.exe on the search
// path on Windows. Empty when there is none.
QString FindInstalledMame();

// "~" and "~/..." as the user's home folder.
QString ExpandHome(const QString& path);

} // namespace zarvel
