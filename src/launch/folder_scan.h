#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace zarvel {

class Catalogue;
class FileSystem;
class MessageService;

// The game an archive file of MAME's folder holds: NAME for NAME.zip or
// NAME.7z (the extension in any case), empty text for any other file.
QString ArchiveGameName(const QString& fileName);

// Where MAME keeps games besides its own folder, and which machines it
// knows (short name -> description), when these are known.
struct MameFolders {
    QStringList romFolders;                            // host folders of MAME's rompath
    const QHash<QString, QString>* machines = nullptr; // MAME's list of machines
    QStringList* passedOver = nullptr; // gets the entries of ROM folders that name no machine
    // Whether MAME's machine of this name (lower case) is no game: a BIOS
    // set, a device, a machine that does not run. Such entries of MAME's
    // folders are passed over and named in notGames.
    std::function<bool(const QString& machine)> notAGame;
    QStringList* notGames = nullptr;
};

// Walks MAME's folder (MamePath less its last eight characters) and hands
// every game that test() does not know to take(), in upper case, once: every
// sub-folder, and every archive NAME.zip or NAME.7z as NAME.
// Shows "MAME path not found. Check Setup." or "Incorrect MAME
// installation." and ends when MAME's folder or MAME.EXE cannot be found;
// false then. With MAME's program given as the system names it
// ("/usr/games/mame"), its folder is the program's, and only the names of
// MAME's machines count there. Then the folders of mameFolders.romFolders are
// walked the same way; an entry there that names no machine MAME knows is
// passed over (and counted).
bool ScanMameFolder(const QString& mamePath, FileSystem& fs, MessageService& messages,
                    const std::function<bool(QString& name)>& test,
                    const std::function<void(const QString& name)>& take,
                    const MameFolders& mameFolders = {});

// Adds every new game folder of MAME's folder (and of mameFolders.romFolders) to
// the catalogue, with the folder's name in upper case as directory and as
// description, or MAME's description when mameFolders.machines has it. Gives how many
// were added, or -1 when MAME's folder could not be walked (the message has
// been shown); added, when given, gets their directories.
qsizetype AutoScan(const QString& mamePath, FileSystem& fs, MessageService& messages,
                   Catalogue& catalogue, const MameFolders& mameFolders = {},
                   QStringList* added = nullptr);

} // namespace zarvel
