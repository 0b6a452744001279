#include "mame_location.h"

#include "platform/file_system.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zarvel {

QString ExpandHome(const QString& path) {
    if (path == u"~")
        return QDir::homePath();
    if (path.startsWith(u"~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

std::optional<MameLocation> LocateMameProgram(const QString& mamePath, const FileSystem& fs) {
#ifdef _WIN32
    Q_UNUSED(mamePath);
    Q_UNUSED(fs);
    return std::nullopt;
#else
    const QString trimmed = mamePath.trimmed();
    if (!(trimmed.startsWith(u'/') || trimmed.startsWith(u'~')))
        return std::nullopt;
    const QFileInfo program(ExpandHome(trimmed));
    // A path that names MAME.EXE keeps the DOS layout's rules.
    if (program.fileName().compare(QStringLiteral("MAME.EXE"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    MameLocation location;
    location.dosLayout = false;
    location.programPath = program.absoluteFilePath();
    location.folderDos = fs.ToDosPath(program.absolutePath());
    location.programName = program.fileName();
    return location;
#endif
}

MameDirectory EnterMameDirectory(const QString& path, FileSystem& fs) {
    QString drive, folder;
    if (const std::optional<MameLocation> program = LocateMameProgram(path, fs)) {
        drive = program->folderDos.left(2);
        folder = program->folderDos.mid(2);
    } else {
        if (path.size() < 10)
            return MameDirectory::FolderRefused;
        drive = path.left(2);
        folder = path.mid(2).chopped(8);
    }
    if (!fs.ChangeDrive(drive))
        return MameDirectory::DriveRefused;
    if (!fs.ChangeDirectory(folder))
        return MameDirectory::FolderRefused;
    return MameDirectory::Entered;
}

QString MameDirectoryMessage(MameDirectory refusal) {
    return refusal == MameDirectory::DriveRefused ? kBadDriveMessage : kNoMamePathMessage;
}

QString MameProgramName(const QString& mamePath, const FileSystem& fs) {
    const std::optional<MameLocation> location = LocateMameProgram(mamePath, fs);
    return location ? location->programName : QStringLiteral("mame");
}

QString FindInstalledMame() {
#ifdef _WIN32
    return QDir::toNativeSeparators(QStandardPaths::findExecutable(QStringLiteral("mame.exe")));
#else
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("mame"));
    if (!onPath.isEmpty())
        return onPath;
    // The root account's search path lacks /usr/games.
    const QString home = QDir::homePath();
    for (const QString& candidate :
         {QStringLiteral("/usr/games/mame"), QStringLiteral("/usr/local/games/mame"),
          home + QStringLiteral("/mame/mame"), home + QStringLiteral("/mame/mame64")}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return candidate;
    }
    return {};
#endif
}

} // namespace zarvel
