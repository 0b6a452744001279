#include "mame_location.h"

#include "platform/dos_file_system.h"
#include "platform/file_system.h"

#include <QCoreApplication>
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
    const QString trimmed = mamePath.trimmed();
#ifdef _WIN32
    // MAME is the program the user names, by any name and in any case
    // (mame.exe, mame64.exe, MAME.EXE), given with its drive or as a network
    // path. A path that names no file keeps the DOS layout's rules and
    // messages.
    const bool drive = trimmed.size() >= 3 && trimmed[0].isLetter() && trimmed[1] == u':' &&
                       (trimmed[2] == u'\\' || trimmed[2] == u'/');
    if (!drive && !trimmed.startsWith(QStringLiteral("\\\\")))
        return std::nullopt;
    const QFileInfo program(trimmed);
    if (!program.isFile())
        return std::nullopt;
    MameLocation location;
    location.dosLayout = false;
    location.programPath = QDir::toNativeSeparators(program.absoluteFilePath());
    location.folderDos = QDir::toNativeSeparators(program.absolutePath());
    // MAME.EXE is started as "mame", as the DOS layout always started it.
    location.programName =
        program.fileName().compare(QStringLiteral("MAME.EXE"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("mame")
            : program.fileName();
    Q_UNUSED(fs);
    return location;
#else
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
    return location ? QuotedWord(location->programName) : QStringLiteral("mame");
}

QStringList UsualMamePlaces() {
#ifdef _WIN32
    // Zarvel's own folder first (unzipped beside MAME), then where MAME's
    // zip is usually unpacked.
    QStringList folders{QCoreApplication::applicationDirPath(), QStringLiteral("C:/MAME"),
                        QStringLiteral("C:/MAME64")};
    for (const char* variable : {"ProgramFiles", "ProgramW6432", "ProgramFiles(x86)"})
        if (const QString folder = qEnvironmentVariable(variable); !folder.isEmpty())
            folders << folder + QStringLiteral("/MAME");
    QStringList places;
    for (const QString& folder : folders)
        for (const char* name : {"mame.exe", "mame64.exe"})
            places << QDir::toNativeSeparators(folder + u'/' + QLatin1String(name));
    return places;
#else
    // The root account's search path lacks /usr/games.
    const QString home = QDir::homePath();
    return {QStringLiteral("/usr/games/mame"), QStringLiteral("/usr/local/games/mame"),
            home + QStringLiteral("/mame/mame"), home + QStringLiteral("/mame/mame64")};
#endif
}

QString FindInstalledMame(const QStringList& places) {
#ifdef _WIN32
    const bool onPathFirst = false; // Zarvel's own folder comes before the search path
    const QString onPath =
        QDir::toNativeSeparators(QStandardPaths::findExecutable(QStringLiteral("mame")));
#else
    const bool onPathFirst = true;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("mame"));
#endif
    if (onPathFirst && !onPath.isEmpty())
        return onPath;
    for (const QString& candidate : places) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return candidate;
    }
    return onPath;
}

} // namespace zarvel
