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
    location.programName = program.fileName();
    location.commandWord =
        program.fileName().compare(QStringLiteral("MAME.EXE"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("mame")
            : QuotedWord(program.fileName());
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
    location.commandWord = QuotedWord(program.fileName());
    return location;
#endif
}

MameLocation LocateMame(const QString& mamePath, const FileSystem& fs) {
    if (std::optional<MameLocation> program = LocateMameProgram(mamePath, fs))
        return std::move(*program);
    // The DOS layout: the drive and folder are the path less "MAME.EXE",
    // taken as written; MAME is started as "mame" there.
    MameLocation location;
    location.programPath = fs.ToHostPath(mamePath);
    location.programName = QStringLiteral("MAME.EXE");
    location.commandWord = QStringLiteral("mame");
    location.tooShort = mamePath.size() < 10;
    if (!location.tooShort)
        location.folderDos = mamePath.chopped(8);
    return location;
}

MameDirectory EnterMameDirectory(const QString& path, FileSystem& fs) {
    return EnterMameFolder(LocateMame(path, fs), fs).entered;
}

MameFolder EnterMameFolder(const MameLocation& location, FileSystem& fs) {
    if (location.tooShort)
        return {MameDirectory::FolderRefused, {}};
    if (!fs.ChangeDrive(location.folderDos.left(2)))
        return {MameDirectory::DriveRefused, {}};
    // The folder MAME runs in: the program's own, or the DOS layout's folder
    // found on its drive (before it is made current, as a folder written
    // without its root is taken from the drive's current folder).
    const QString host = location.dosLayout ? fs.ToHostPath(location.folderDos)
                                            : QFileInfo(location.programPath).absolutePath();
    if (!fs.ChangeDirectory(location.folderDos.mid(2)))
        return {MameDirectory::FolderRefused, {}};
    return {MameDirectory::Entered,
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(host).absoluteFilePath()))};
}

QString MameFolderText(const MameLocation& location, const QString& hostFolder,
                       const FileSystem& fs) {
    return location.dosLayout ? fs.ToDosPath(hostFolder) : QDir::toNativeSeparators(hostFolder);
}

QString MameDirectoryMessage(MameDirectory refusal) {
    return QCoreApplication::translate("MameLocation", refusal == MameDirectory::DriveRefused
                                                           ? kBadDriveMessage
                                                           : kNoMamePathMessage);
}

QString MameProgramName(const QString& mamePath, const FileSystem& fs) {
    const std::optional<MameLocation> location = LocateMameProgram(mamePath, fs);
    return location ? location->commandWord : QStringLiteral("mame");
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
