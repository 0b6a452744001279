#include "folder_scan.h"

#include "catalogue/catalogue.h"
#include "mame/mame_location.h"
#include "platform/file_system.h"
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

} // namespace

bool ScanMameFolder(const QString& mamePath, FileSystem& fs, MessageService& messages,
                    const std::function<bool(QString& name)>& test,
                    const std::function<void(const QString& name)>& take,
                    const MameFolders& mameFolders) {
    QSet<QString> seen; // a folder and an archive of the same name are one game
    if (const std::optional<MameLocation> program = LocateMameProgram(mamePath, fs)) {
        // MAME's program as the system names it: its folder holds MAME's own
        // folders (cfg, roms, snap), so only MAME's machines count there.
        const QFileInfo info(program->programPath);
        if (!info.isFile() || !info.isExecutable()) {
            messages.Show(kTitle, QStringLiteral("Incorrect MAME installation."),
                          MessageIcon::Stop);
            return false;
        }
        // Without MAME's list nothing there can be told from MAME's own
        // folders, so the program's folder is left out; but a MAME.EXE that
        // names no machines is the DOS layout's MAME, whose folder holds the
        // game folders.
        const bool named = mameFolders.machines && !mameFolders.machines->isEmpty();
        const bool dosMame = !named &&
                             info.fileName().compare(kDosMame, Qt::CaseInsensitive) == 0 &&
                             fs.FindFileName(program->programPath) == kDosMame;
        if (named || dosMame) {
            if (const auto entries = fs.ListFolder(program->folderDos, true))
                ScanFolder(*entries, named ? mameFolders.machines : nullptr, seen, test, take,
                           nullptr, named ? &mameFolders : nullptr);
        }
    } else {
        if (mamePath.size() < kExeNameLength) {
            messages.Show(kTitle, QStringLiteral("MAME path not found. Check Setup."),
                          MessageIcon::Stop);
            return false;
        }
        const QString folder = mamePath.chopped(kExeNameLength);
        if (fs.FindFileName(mamePath) != kDosMame) {
            messages.Show(kTitle, QStringLiteral("Incorrect MAME installation."),
                          MessageIcon::Stop);
            return false;
        }
        const std::optional<QList<FolderEntry>> entries = fs.ListFolder(folder, true);
        if (!entries)
            return false;
        ScanFolder(*entries, nullptr, seen, test, take, nullptr);
    }
    // MAME's ROM folders: only names of MAME's machines are games there.
    for (const QString& romFolder : mameFolders.romFolders) {
        if (!QFileInfo(romFolder).isDir())
            continue;
        if (const auto entries = fs.ListFolder(fs.ToDosPath(romFolder), true))
            ScanFolder(*entries, mameFolders.machines, seen, test, take, mameFolders.passedOver,
                       &mameFolders);
    }
    return true;
}

qsizetype AutoScan(const QString& mamePath, FileSystem& fs, MessageService& messages,
                   Catalogue& catalogue, const MameFolders& mameFolders, QStringList* added) {
    // The new games are added together, in the folders' order: the same
    // result as adding each as it is found (a name found twice is taken
    // once either way), with one merge into the sorted list. With MAME's
    // list at hand a game gets MAME's description at once.
    QList<std::array<QString, 3>> found;
    const bool walked = ScanMameFolder(
        mamePath, fs, messages,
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
