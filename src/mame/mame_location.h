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
//     "~/mame/mame64", "C:\MAME\mame.exe"): MAME's folder is the folder that holds
//     the program, which is started by its own name there.
// Built once when the path is set (LocateMame), and used by every start of
// MAME, so that nobody parses the path again.
struct MameLocation {
    bool dosLayout = true;
    QString programPath;   // the host path of the program
    QString folderDos;     // MAME's folder as a DOS path (for the DOS layout, as the path gives it)
    QString programName;   // the program's file name as the path gives it
    QString commandWord;   // the first word of MAME's command line, quoted where it must be
    bool tooShort = false; // a DOS-layout path too short to name a folder and MAME.EXE

    friend bool operator==(const MameLocation&, const MameLocation&) = default;
};

// The second form when mamePath is a host path of a program: on Linux a
// path that starts with "/" or "~" and does not name MAME.EXE; on Windows a
// path with its drive (or a network path) that names a file, by any name.
// Nothing for the DOS layout.
std::optional<MameLocation> LocateMameProgram(const QString& mamePath, const FileSystem& fs);
// MAME's location in either form.
MameLocation LocateMame(const QString& mamePath, const FileSystem& fs);

// The first word of MAME's command line for a MAME path.
QString MameProgramName(const QString& mamePath, const FileSystem& fs);

// Whether MAME's folder could be made current.
enum class MameDirectory { Entered, DriveRefused, FolderRefused };

// The messages that point to the setup dialog, untranslated (context
// "MameLocation"); MameDirectoryMessage gives them translated.
inline constexpr char kBadDriveMessage[] =
    QT_TRANSLATE_NOOP("MameLocation", "Invalid MAME drive letter. Check Setup.");
inline constexpr char kNoMamePathMessage[] =
    QT_TRANSLATE_NOOP("MameLocation", "MAME path not found. Check Setup.");

// Makes MAME's folder current (the folder of MAME.EXE, or of MAME's program
// given as the system names it). DriveRefused: the drive could not be made
// current; FolderRefused: the folder could not (or the path is too short).
MameDirectory EnterMameDirectory(const QString& path, FileSystem& fs);

// MAME's folder made current, as a start of MAME has always made it, and
// the folder itself, as a host path, for the start to run MAME in: the
// folder comes from the location, not back from the process's current
// folder. folder is empty unless Entered.
struct MameFolder {
    MameDirectory entered = MameDirectory::FolderRefused;
    QString folder;
};
MameFolder EnterMameFolder(const MameLocation& location, FileSystem& fs);
// MAME's folder as the user named MAME, for what the user is told: the
// system's path for a program, a DOS path in the DOS layout.
QString MameFolderText(const MameLocation& location, const QString& hostFolder,
                       const FileSystem& fs);
// What the user is told of a refusal: one of the two messages above, translated.
QString MameDirectoryMessage(MameDirectory refusal);

// Where MAME is usually installed: /usr/games/mame, /usr/local/games/mame,
// ~/mame/mame and ~/mame/mame64 on Linux; mame.exe or mame64.exe in Zarvel's
// own folder, C:\MAME, C:\MAME64 and the program folders on Windows.
QStringList UsualMamePlaces();

// A MAME installed on this computer, as the system writes its path: on
// Linux the search path first, then the places; on Windows the places
// first (a MAME beside Zarvel is the one meant), then the search path.
// Empty when there is none.
QString FindInstalledMame(const QStringList& places = UsualMamePlaces());

// "~" and "~/..." as the user's home folder.
QString ExpandHome(const QString& path);

} // namespace zarvel
