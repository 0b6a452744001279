/*
 * Decides whether a program's settings live beside it or in the user's folder, and creates the
 * file in the second case. The folder lists and user folders found from the environment go into
 * ChooseSettingsPlace, and the SettingsPlace it returns then steers KeptFilesFolder and
 * MakeInstalledSettings. Paths are compared with forward slashes and mostly handed back with
 * native separators.
 */
#include "settings_place.h"

#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zarvel {

namespace {

// Expects folder already cleaned and with forward slashes; only parent is normalised here. The
// slash added to parent makes the match end at a folder's name: /opt holds /opt/zarvel but not
// /optional.
bool Inside(const QString& folder, const QString& parent) {
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(parent));
    // An empty parent would otherwise become "/" and match every path that starts with a slash.
    if (clean.isEmpty())
        return false;
    return folder.compare(clean, Qt::CaseInsensitive) == 0 ||
           folder.startsWith(clean.endsWith(u'/') ? clean : clean + u'/', Qt::CaseInsensitive);
}

} // namespace

SettingsPlace ChooseSettingsPlace(const QString& executablePath, const QString& userFolder,
                                  const QStringList& systemFolders) {
    const QString beside = IniFilePathFor(executablePath, QDir::separator());
    const QFileInfo program(QDir::fromNativeSeparators(executablePath));
    const QString folder = QDir::cleanPath(program.absolutePath());
    bool system = false;
    for (const QString& systemFolder : systemFolders)
        system = system || Inside(folder, systemFolder);
    // A folder its owner made read-only is not for writing, even by an
    // account that could.
    const QFileInfo folderInfo(folder);
    const bool writable = folderInfo.isWritable() && folderInfo.permission(QFile::WriteOwner);
    // A system folder rules out the portable place even when a settings file lies there. Elsewhere
    // an existing file is enough, though its folder may be read-only.
    if (!system && (QFileInfo::exists(beside) || writable))
        return {beside, false};
    // The name comes from the portable path, so both places use the same one: /usr/bin/zarvel
    // gives zarvel.INI in userFolder.
    const QString name = QFileInfo(QDir::fromNativeSeparators(beside)).fileName();
    return {QDir::toNativeSeparators(QDir(userFolder).filePath(name)), true};
}

QStringList SystemProgramFolders() {
#ifdef _WIN32
    QStringList folders;
    // In a 32-bit process ProgramFiles names the x86 folder, and ProgramW6432 still gives the
    // 64-bit one. Two variables may name the same folder; the repeat is harmless, as one match
    // decides.
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot"})
        if (const QString folder = qEnvironmentVariable(variable); !folder.isEmpty())
            folders << folder;
    // Where a program is installed for one user.
    if (const QString local = qEnvironmentVariable("LOCALAPPDATA"); !local.isEmpty())
        folders << local + QStringLiteral("\\Programs");
    return folders;
#else
    return {QStringLiteral("/usr"),  QStringLiteral("/opt"), QStringLiteral("/bin"),
            QStringLiteral("/sbin"), QStringLiteral("/lib"), QStringLiteral("/snap")};
#endif
}

QString UserSettingsFolder() {
#ifdef _WIN32
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    return QDir::toNativeSeparators(base + QStringLiteral("/Zarvel"));
#else
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG base directory rules say a relative path here is to be ignored, so it counts as
    // unset.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zarvel");
#endif
}

QString UserCacheFolder() {
#ifdef _WIN32
    QString base = qEnvironmentVariable("LOCALAPPDATA");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/AppData/Local");
    return QDir::toNativeSeparators(base + QStringLiteral("/Zarvel"));
#else
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/zarvel");
#endif
}

QString KeptFilesFolder(const SettingsPlace& place, const QString& cacheFolder) {
    if (place.installed)
        return cacheFolder;
    return QDir::toNativeSeparators(
        QFileInfo(QDir::fromNativeSeparators(place.path)).absolutePath());
}

bool MakeInstalledSettings(const SettingsPlace& place, const QString& besideProgram) {
    // A portable place needs nothing made, so true does not promise that a file exists.
    if (!place.installed || QFileInfo::exists(place.path))
        return true;
    if (!QDir().mkpath(QFileInfo(place.path).absolutePath()))
        return false;
    const QString sample =
        QFileInfo(besideProgram).isFile() ? besideProgram : QStringLiteral(":/zarvel/zarvel.INI");
    // QFile::copy creates no folders, hence the mkpath before it, and never overwrites: a file
    // that appeared since the check above is left alone and the result is false.
    if (!QFile::copy(sample, place.path))
        return false;
    // A copy of a built-in or a system file keeps its read-only mode.
    return QFile::setPermissions(place.path, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadUser | QFile::WriteUser);
}

} // namespace zarvel
