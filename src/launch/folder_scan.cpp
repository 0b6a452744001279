#include "folder_scan.h"

#include "catalogue/catalogue.h"
#include "mame/mame_location.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/text_case.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace zarvel {

namespace {
const QString& kTitle = kProgramTitle;
constexpr qsizetype kExeNameLength = 8; // "MAME.EXE"
} // namespace

QString ArchiveGameName(const QString& fileName) {
    for (const QLatin1StringView extension :
         {QLatin1StringView(".zip"), QLatin1StringView(".7z")}) {
        if (fileName.size() > extension.size() && fileName.endsWith(extension, Qt::CaseInsensitive))
            return fileName.chopped(extension.size());
    }
    return {};
}

namespace {

// Adds the games of one folder that no earlier folder named to found, as
// ScanMameFolder describes; with machines, an entry that names no machine
// MAME knows is passed over (and named in found.passedOver when passOver).
void FindInFolder(const QList<FolderEntry>& entries, const QHash<QString, QString>* machines,
                  QSet<QString>& seen, ScanCandidates& found, bool passOver,
                  const MameFolders* games = nullptr) {
    for (const FolderEntry& entry : entries) {
        const QString& name = entry.name;
        if (name == u"." || name == u"..")
            continue;
        // Both halves are evaluated for every entry; an entry whose kind
        // cannot be told counts as a folder.
        const bool isFolder = entry.folder.value_or(true);
        // A game kept as one archive, NAME.zip or NAME.7z, is the game NAME,
        // as MAME finds it on its ROM path.
        const QString game = isFolder ? name : ArchiveGameName(name);
        // The catalogue cannot store a name that holds its separator or a
        // line break, so such entries are passed over.
        if (game.contains(u';') || game.contains(u'\r') || game.contains(u'\n'))
            continue;
        if (!isFolder && game.isEmpty())
            continue;
        if (machines && !machines->contains(LowerOneToOne(game))) {
            if (passOver && !name.startsWith(u'.'))
                found.passedOver << name;
            continue;
        }
        // A folder and an archive of the same name are one game: the first
        // found counts, whether the catalogue holds it or not.
        QString upper = UpperOneToOne(game);
        if (seen.contains(upper))
            continue;
        seen.insert(upper);
        const bool notAGame = games && games->notAGame && games->notAGame(LowerOneToOne(game));
        found.games.append({std::move(upper), name, QString(), notAGame});
    }
}

// MAME's description of a game, where the catalogue can store it, else its
// name in upper case.
QString DescriptionOf(const QString& upper, const QHash<QString, QString>* machines) {
    if (machines) {
        const auto it = machines->constFind(LowerOneToOne(upper));
        if (it != machines->cend()) {
            QString named = *it;
            named.replace(u';', u',');
            if (Catalogue::CheckGameTexts(named, upper, QString()))
                return named;
        }
    }
    return upper;
}

const QString kDosMame = QStringLiteral("MAME.EXE");

// The host folder that a DOS folder names (no folder: the current one),
// whole, so that its listing on another thread does not depend on the
// folder current then.
QString ListingFolder(const FileSystem& fs, const QString& dosFolder) {
    const QString host = fs.ToHostPath(dosFolder.isEmpty() ? fs.CurrentDirectory() : dosFolder);
    if (host.isEmpty() || !QFileInfo(host).isRelative())
        return host;
    return QFileInfo(host).absoluteFilePath();
}

} // namespace

std::optional<ScanPlan> PlanMameScan(const QString& mamePath, FileSystem& fs,
                                     MessageService& messages, const MameFolders& mameFolders) {
    ScanPlan plan;
    if (const std::optional<MameLocation> program = LocateMameProgram(mamePath, fs)) {
        // MAME's program as the system names it: its folder holds MAME's own
        // folders (cfg, roms, snap), so only MAME's machines count there.
        const QFileInfo info(program->programPath);
        if (!info.isFile() || !info.isExecutable()) {
            messages.Show(kTitle,
                          QCoreApplication::translate("FolderScan", "Incorrect MAME installation."),
                          MessageIcon::Stop);
            return std::nullopt;
        }
        // Without MAME's list nothing there can be told from MAME's own
        // folders, so the program's folder is left out; but a MAME.EXE that
        // names no machines is the DOS layout's MAME, whose folder holds the
        // game folders.
        const bool named = mameFolders.machines && !mameFolders.machines->isEmpty();
        const bool dosMame = !named &&
                             info.fileName().compare(kDosMame, Qt::CaseInsensitive) == 0 &&
                             fs.FindFileName(program->programPath) == kDosMame;
        if (named || dosMame)
            plan.folders.append({ListingFolder(fs, program->folderDos),
                                 named ? ScanPlan::Kind::MameFolder : ScanPlan::Kind::Games});
    } else {
        if (mamePath.size() < kExeNameLength) {
            messages.Show(
                kTitle,
                QCoreApplication::translate("FolderScan", "MAME path not found. Check Setup."),
                MessageIcon::Stop);
            return std::nullopt;
        }
        if (fs.FindFileName(mamePath) != kDosMame) {
            messages.Show(kTitle,
                          QCoreApplication::translate("FolderScan", "Incorrect MAME installation."),
                          MessageIcon::Stop);
            return std::nullopt;
        }
        plan.folders.append(
            {ListingFolder(fs, mamePath.chopped(kExeNameLength)), ScanPlan::Kind::Games, true});
    }
    // MAME's ROM folders: only names of MAME's machines are games there.
    for (const QString& romFolder : mameFolders.romFolders)
        if (const QString dos = fs.ToDosPath(romFolder); !dos.isEmpty())
            plan.folders.append({ListingFolder(fs, dos), ScanPlan::Kind::RomFolder});
    return plan;
}

ScanListings ListScanFolders(const ScanPlan& plan) {
    ScanListings listings;
    for (const ScanPlan::Folder& folder : plan.folders)
        listings << (folder.host.isEmpty() ? std::nullopt : ListHostFolder(folder.host, true));
    return listings;
}

ScanCandidates FindScanCandidates(const ScanPlan& plan, const ScanListings& listings,
                                  const MameFolders& mameFolders) {
    ScanCandidates found;
    QSet<QString> seen;
    for (qsizetype i = 0; i < plan.folders.size(); ++i) {
        const ScanPlan::Folder& folder = plan.folders.at(i);
        const std::optional<QList<FolderEntry>>& entries = listings.value(i);
        if (!entries) {
            if (folder.required) {
                found.walked = false;
                break;
            }
            continue;
        }
        switch (folder.kind) {
        case ScanPlan::Kind::Games:
            FindInFolder(*entries, nullptr, seen, found, false);
            break;
        case ScanPlan::Kind::MameFolder:
            FindInFolder(*entries, mameFolders.machines, seen, found, false, &mameFolders);
            break;
        case ScanPlan::Kind::RomFolder:
            FindInFolder(*entries, mameFolders.machines, seen, found, true, &mameFolders);
            break;
        }
    }
    for (ScanCandidate& game : found.games)
        game.description = DescriptionOf(game.upper, mameFolders.machines);
    return found;
}

void SortScanCandidates(ScanCandidates& found) {
    QStringList descriptions;
    descriptions.reserve(found.games.size());
    for (const ScanCandidate& game : found.games)
        descriptions << game.description;
    found.byDescription = Catalogue::DescriptionOrder(descriptions);
}

bool TakeScanCandidates(const ScanCandidates& found, const std::function<bool(QString& name)>& test,
                        const std::function<void(qsizetype index)>& take,
                        const MameFolders& mameFolders) {
    if (mameFolders.passedOver)
        *mameFolders.passedOver << found.passedOver;
    for (qsizetype i = 0; i < found.games.size(); ++i) {
        const ScanCandidate& game = found.games.at(i);
        QString upper = game.upper;
        // What is in the catalogue already stays; the rest that is no game
        // is counted.
        if (test(upper))
            continue;
        if (!game.notAGame)
            take(i);
        else if (mameFolders.notGames)
            *mameFolders.notGames << game.name;
    }
    return found.walked;
}

bool ScanListedFolders(const ScanPlan& plan, const ScanListings& listings,
                       const std::function<bool(QString& name)>& test,
                       const std::function<void(const QString& name)>& take,
                       const MameFolders& mameFolders) {
    const ScanCandidates found = FindScanCandidates(plan, listings, mameFolders);
    return TakeScanCandidates(
        found, test, [&](qsizetype i) { take(found.games.at(i).upper); }, mameFolders);
}

bool ScanMameFolder(const QString& mamePath, FileSystem& fs, MessageService& messages,
                    const std::function<bool(QString& name)>& test,
                    const std::function<void(const QString& name)>& take,
                    const MameFolders& mameFolders) {
    const std::optional<ScanPlan> plan = PlanMameScan(mamePath, fs, messages, mameFolders);
    return plan && ScanListedFolders(*plan, ListScanFolders(*plan), test, take, mameFolders);
}

qsizetype AutoScan(const QString& mamePath, FileSystem& fs, MessageService& messages,
                   Catalogue& catalogue, const MameFolders& mameFolders, QStringList* added) {
    const std::optional<ScanPlan> plan = PlanMameScan(mamePath, fs, messages, mameFolders);
    if (!plan)
        return -1;
    return AddScannedGames(*plan, ListScanFolders(*plan), catalogue, mameFolders, added);
}

qsizetype AddScannedGames(const ScanPlan& plan, const ScanListings& listings, Catalogue& catalogue,
                          const MameFolders& mameFolders, QStringList* added) {
    return AddScanCandidates(FindScanCandidates(plan, listings, mameFolders), catalogue,
                             mameFolders, added);
}

qsizetype AddScanCandidates(const ScanCandidates& found, Catalogue& catalogue,
                            const MameFolders& mameFolders, QStringList* added) {
    // The new games are added together, in the folders' order: the same
    // result as adding each as it is found (a name found twice is taken
    // once either way), with one merge into the sorted list. With MAME's
    // list at hand a game gets MAME's description at once.
    QList<std::array<QString, 3>> games;
    std::vector<qsizetype> newIndex(std::size_t(found.games.size()), -1);
    const bool walked = TakeScanCandidates(
        found, [&](QString& name) { return catalogue.HasDescriptionForUpperDirectory(name); },
        [&](qsizetype i) {
            const ScanCandidate& game = found.games.at(i);
            newIndex[std::size_t(i)] = games.size();
            games.append({game.description, game.upper, QString()});
            if (added)
                *added << game.upper;
        },
        mameFolders);
    // The candidates' order by description, less those not added, is the
    // new games' order.
    std::vector<qsizetype> byDescription;
    if (!found.byDescription.empty()) {
        byDescription.reserve(std::size_t(games.size()));
        for (const qsizetype i : found.byDescription)
            if (const qsizetype n = newIndex[std::size_t(i)]; n >= 0)
                byDescription.push_back(n);
    }
    catalogue.AddGames(games, std::move(byDescription));
    return walked ? games.size() : -1;
}

} // namespace zarvel
