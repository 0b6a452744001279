#include "folder_scan.h"

#include "catalogue/catalogue.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "settings/text_case.h"

namespace zarvel {

namespace {
const QString kTitle = QStringLiteral("Zarvel");
constexpr qsizetype kExeNameLength = 8; // "MAME.EXE"
} // namespace

void ScanMameFolder(const QString& mamePath, FileSystem& fs, MessageService& messages,
                    const std::function<bool(QString& name)>& test,
                    const std::function<void(const QString& name)>& take) {
    if (mamePath.size() < kExeNameLength) {
        messages.Show(kTitle, QStringLiteral("MAME path not found. Check Setup."),
                      MessageIcon::Stop);
        return;
    }
    const QString folder = mamePath.chopped(kExeNameLength);
    if (fs.FindFileName(mamePath) != QStringLiteral("MAME.EXE")) {
        messages.Show(kTitle, QStringLiteral("Incorrect MAME installation."), MessageIcon::Stop);
        return;
    }
    const std::optional<QList<FolderEntry>> entries = fs.ListFolder(folder, true);
    if (!entries)
        return;
    for (const FolderEntry& entry : *entries) {
        const QString& name = entry.name;
        if (name == u"." || name == u"..")
            continue;
        // The catalogue cannot store a name that holds its separator or a
        // line break, so such folders are passed over.
        if (name.contains(u';') || name.contains(u'\r') || name.contains(u'\n'))
            continue;
        // Both halves are evaluated for every entry; an entry whose kind
        // cannot be told counts as a folder.
        const bool isFolder = entry.folder.value_or(true);
        QString upper = UpperOneToOne(name);
        const bool known = test(upper);
        if (isFolder && !known)
            take(upper);
    }
}

void AutoScan(const QString& mamePath, FileSystem& fs, MessageService& messages,
              Catalogue& catalogue) {
    ScanMameFolder(
        mamePath, fs, messages,
        [&](QString& name) { return !catalogue.DescriptionForDirectory(name).isEmpty(); },
        [&](const QString& name) { catalogue.AddGame(name, name, QString()); });
}

} // namespace zarvel
