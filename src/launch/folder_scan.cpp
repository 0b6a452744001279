#include "folder_scan.h"

#include "catalogue/catalogue.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/text_case.h"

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

bool ScanMameFolder(const QString& mamePath, FileSystem& fs, MessageService& messages,
                    const std::function<bool(QString& name)>& test,
                    const std::function<void(const QString& name)>& take) {
    if (mamePath.size() < kExeNameLength) {
        messages.Show(kTitle, QStringLiteral("MAME path not found. Check Setup."),
                      MessageIcon::Stop);
        return false;
    }
    const QString folder = mamePath.chopped(kExeNameLength);
    if (fs.FindFileName(mamePath) != QStringLiteral("MAME.EXE")) {
        messages.Show(kTitle, QStringLiteral("Incorrect MAME installation."), MessageIcon::Stop);
        return false;
    }
    const std::optional<QList<FolderEntry>> entries = fs.ListFolder(folder, true);
    if (!entries)
        return false;
    // A folder and an archive of the same name are one game.
    QSet<QString> seen;
    for (const FolderEntry& entry : *entries) {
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
        QString upper = UpperOneToOne(game);
        const bool known = test(upper);
        if ((isFolder || !game.isEmpty()) && !known && !seen.contains(upper)) {
            seen.insert(upper);
            take(upper);
        }
    }
    return true;
}

qsizetype AutoScan(const QString& mamePath, FileSystem& fs, MessageService& messages,
                   Catalogue& catalogue) {
    // The new games are added together, in the folder's order: the same
    // result as adding each as it is found (a name found twice is taken
    // once either way), with one merge into the sorted list.
    QList<std::array<QString, 3>> found;
    const bool walked = ScanMameFolder(
        mamePath, fs, messages,
        [&](QString& name) { return catalogue.HasDescriptionForUpperDirectory(name); },
        [&](const QString& name) {
            found.append({name, name, QString()});
        });
    catalogue.AddGames(found);
    return walked ? found.size() : -1;
}

} // namespace zarvel
