#include "folder_scan.h"

#include "catalogue/catalogue.h"
#include "mame/mame_location.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/text_case.h"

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

// Hands every new game of one folder to take(), as ScanMameFolder
// describes; with machines, an entry that names no machine MAME knows is
// passed over and named in passedOver instead.
void ScanFolder(const QList<FolderEntry>& entries, const QHash<QString, QString>* machines,
                QSet<QString>& seen, const std::function<bool(QString& name)>& test,
                const std::function<void(const QString& name)>& take, QStringList* passedOver,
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
            if (passedOver && !name.startsWith(u'.'))
                *passedOver << name;
            continue;
        }
        QString upper = UpperOneToOne(game);
        const bool known = test(upper);
        if (games && games->notAGame && games->notAGame(LowerOneToOne(game))) {
            // What is in the catalogue already stays; the rest is counted.
            if (!known && games->notGames && !seen.contains(upper)) {
                seen.insert(upper);
                *games->notGames << name;
            }
            continue;
        }
        if (!known && !seen.contains(upper)) {
            seen.insert(upper);
            take(upper);
        }
    }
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
            messages.Show(kTitle, QStringLiteral("Incorrect MAME installation."),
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
            messages.Show(kTitle, QStringLiteral("MAME path not found. Check Setup."),
                          MessageIcon::Stop);
            return std::nullopt;
        }
        if (fs.FindFileName(mamePath) != kDosMame) {
            messages.Show(kTitle, QStringLiteral("Incorrect MAME installation."),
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

bool ScanListedFolders(const ScanPlan& plan, const ScanListings& listings,
                       const std::function<bool(QString& name)>& test,
                       const std::function<void(const QString& name)>& take,
                       const MameFolders& mameFolders) {
    QSet<QString> seen; // a folder and an archive of the same name are one game
    for (qsizetype i = 0; i < plan.folders.size(); ++i) {
        const ScanPlan::Folder& folder = plan.folders.at(i);
        const std::optional<QList<FolderEntry>>& entries = listings.value(i);
        if (!entries) {
            if (folder.required)
                return false;
            continue;
        }
        switch (folder.kind) {
        case ScanPlan::Kind::Games:
            ScanFolder(*entries, nullptr, seen, test, take, nullptr);
            break;
        case ScanPlan::Kind::MameFolder:
            ScanFolder(*entries, mameFolders.machines, seen, test, take, nullptr, &mameFolders);
            break;
        case ScanPlan::Kind::RomFolder:
            ScanFolder(*entries, mameFolders.machines, seen, test, take, mameFolders.passedOver,
                       &mameFolders);
            break;
        }
    }
    return true;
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
    // The new games are added together, in the folders' order: the same
    // result as adding each as it is found (a name found twice is taken
    // once either way), with one merge into the sorted list. With MAME's
    // list at hand a game gets MAME's description at once.
    QList<std::array<QString, 3>> found;
    const bool walked = ScanListedFolders(
        plan, listings,
        [&](QString& name) { return catalogue.HasDescriptionForUpperDirectory(name); },
        [&](const QString& name) {
            QString description = name;
            if (mameFolders.machines) {
                const auto it = mameFolders.machines->constFind(LowerOneToOne(name));
                if (it != mameFolders.machines->cend()) {
                    QString named = *it;
                    named.replace(u';', u',');
                    if (Catalogue::CheckGameTexts(named, name, QString()))
                        description = named;
                }
            }
            found.append({description, name, QString()});
            if (added)
                *added << name;
        },
        mameFolders);
    catalogue.AddGames(found);
    return walked ? found.size() : -1;
}

} // namespace zarvel
