#pragma once

#include "platform/file_system.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace zarvel {

class Catalogue;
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

// A walk of MAME's folders in three steps, so that the listing, which grows
// with the collection, runs off the window's thread: PlanMameScan finds the
// folders to list through the platform layer (its drives and current
// folders are the window thread's) and says why when MAME's folder cannot be
// found; ListScanFolders lists them, reading nothing but the disk (any
// thread); ScanListedFolders then hands the games on as ScanMameFolder does.
struct ScanPlan {
    enum class Kind {
        Games,      // every sub-folder and archive is a game (the DOS layout)
        MameFolder, // only MAME's machines, with mameFolders' tests
        RomFolder,  // the same, and the rest named in passedOver
    };
    struct Folder {
        QString host;
        Kind kind = Kind::Games;
        bool required = false; // unlisted, the walk fails
    };
    QList<Folder> folders;
};
using ScanListings = QList<std::optional<QList<FolderEntry>>>;
std::optional<ScanPlan> PlanMameScan(const QString& mamePath, FileSystem& fs,
                                     MessageService& messages, const MameFolders& mameFolders);
ScanListings ListScanFolders(const ScanPlan& plan);
// False when a folder the walk needs could not be listed.
bool ScanListedFolders(const ScanPlan& plan, const ScanListings& listings,
                       const std::function<bool(QString& name)>& test,
                       const std::function<void(const QString& name)>& take,
                       const MameFolders& mameFolders);

// What a walk of the listed folders finds, before the catalogue is asked
// which of it it holds. FindScanCandidates reads nothing but its arguments
// (mameFolders' lists and tests included), so it runs on the work pool;
// TakeScanCandidates then asks test and hands the new games on, as
// ScanListedFolders does.
struct ScanCandidate {
    QString upper;       // the game's name in upper case, as take() gets it
    QString name;        // the entry as listed, as notGames names it
    QString description; // MAME's description where it fits the catalogue, else upper
    bool notAGame = false;
};
struct ScanCandidates {
    QList<ScanCandidate> games; // each name once, in the folders' order
    QStringList passedOver;     // entries of ROM folders that name no machine
    bool walked = true;         // false: a folder the walk needs was not listed
    // The games' indices in the order of their descriptions
    // (Catalogue::DescriptionOrder), once SortScanCandidates has run.
    std::vector<qsizetype> byDescription;
};
ScanCandidates FindScanCandidates(const ScanPlan& plan, const ScanListings& listings,
                                  const MameFolders& mameFolders);
void SortScanCandidates(ScanCandidates& found);
// Hands take() the index of every candidate that test() does not know and
// that is a game; fills mameFolders.passedOver and mameFolders.notGames.
// False when a folder the walk needs could not be listed.
bool TakeScanCandidates(const ScanCandidates& found, const std::function<bool(QString& name)>& test,
                        const std::function<void(qsizetype index)>& take,
                        const MameFolders& mameFolders);

// Adds every new game folder of MAME's folder (and of mameFolders.romFolders) to
// the catalogue, with the folder's name in upper case as directory and as
// description, or MAME's description when mameFolders.machines has it. Gives how many
// were added, or -1 when MAME's folder could not be walked (the message has
// been shown); added, when given, gets their directories.
qsizetype AutoScan(const QString& mamePath, FileSystem& fs, MessageService& messages,
                   Catalogue& catalogue, const MameFolders& mameFolders = {},
                   QStringList* added = nullptr);
// The same from the listings of a plan (ListScanFolders).
qsizetype AddScannedGames(const ScanPlan& plan, const ScanListings& listings, Catalogue& catalogue,
                          const MameFolders& mameFolders = {}, QStringList* added = nullptr);
// The same from what FindScanCandidates found (sorted or not).
qsizetype AddScanCandidates(const ScanCandidates& found, Catalogue& catalogue,
                            const MameFolders& mameFolders = {}, QStringList* added = nullptr);

} // namespace zarvel
