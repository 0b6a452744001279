/*
 * Carries out file and program requests on Windows with the system's own calls and paths. The
 * process's current folder is shared state: ChangeDrive and ChangeDirectory move it, and program
 * starts that are given no folder read it. ChangeDirectory also records where it left each drive,
 * which ChangeDrive uses to return there. Program starts, whether read from or not, hand on
 * FindProgram as the callback that resolves the program's name.
 */
#ifdef _WIN32

#include "win_file_system.h"

#include "dos_file_system.h"
#include "folder_listing.h"
#include "grouped_process.h"
#include "program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <direct.h>
#include <string>
#include <windows.h>

namespace zarvel {

namespace {
std::wstring Wide(const QString& text) {
    return text.toStdWString();
}

// The name of the plain file a path names, as it is stored (FindFirstFileW);
// empty text when there is none.
QString StoredFileName(const QString& path) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(Wide(path).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return {};
    QString name;
    do {
        // A pattern can match several entries, so the search goes on past folders and hidden or
        // system files to the first plain one.
        const DWORD skip = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        if (!(data.dwFileAttributes & skip)) {
            name = QString::fromWCharArray(data.cFileName);
            break;
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return name;
}

} // namespace

bool WinFileSystem::ChangeDrive(const QString& drive) {
    if (drive.isEmpty())
        return false;
    const QChar letter = drive[0].toUpper();
    // 'C' gives 67 - 65 + 1 = 3, the number _chdrive takes; a character other than A to Z falls
    // outside 1 to 26 and is refused.
    const int number = letter.unicode() - 'A' + 1;
    if (number < 1 || number > 26)
        return false;
    // The drive's remembered folder is tried first. When there is none, or it can no longer be
    // entered, _chdrive still makes the drive current.
    const QString kept = m_folders.value(letter);
    if (!kept.isEmpty() && SetCurrentDirectoryW(reinterpret_cast<const wchar_t*>(kept.utf16())))
        return true;
    return _chdrive(number) == 0;
}

bool WinFileSystem::ChangeDirectory(const QString& path) {
    // An empty folder (from a path such as C:MAME.EXE) names the drive's
    // current folder, as on Linux; _wchdir would refuse it.
    if (path.isEmpty())
        return true;
    if (_wchdir(Wide(path).c_str()) != 0)
        return false;
    // Read back after the change because path may be relative, and the full folder tells which
    // drive it is on. A network folder has no drive letter and is not remembered.
    const QString now = CurrentDirectory();
    if (now.size() >= 2 && now[1] == u':')
        m_folders.insert(now[0].toUpper(), now);
    return true;
}

QString WinFileSystem::CurrentDirectory() const {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD n = GetCurrentDirectoryW(MAX_PATH + 1, buffer);
    return QString::fromWCharArray(buffer, int(n));
}

QString WinFileSystem::FindFileName(const QString& path) {
    return StoredFileName(path);
}

std::optional<QList<FolderEntry>> WinFileSystem::ListFolder(const QString& folder,
                                                            bool directories) {
    return ListHostFolder(folder, directories);
}

std::optional<int> WinFileSystem::Attributes(const QString& path) {
    const DWORD attrs = GetFileAttributesW(Wide(path).c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    // The low byte holds the attributes DOS knew; newer flags are dropped, so 0x821 (compressed,
    // archive, read-only) becomes 0x21.
    return int(attrs & 0xFF);
}

QString WinFileSystem::FindProgram(const QString& name, const QString& folder,
                                   QString* reason) const {
    // The folder first, then the search path; never Zarvel's own folder,
    // which CreateProcess itself would look in before the current one (a
    // mame.exe beside zarvel.exe must not stand in for MAME).
    const auto executable = [](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    QStringList candidates;
    if (name.contains(u'\\') || name.contains(u'/') || name.contains(u':'))
        candidates << name;
    else
        candidates << QDir(folder).filePath(name);
    // "mame" is tried as mame.exe and then as mame, while "mame.exe" is tried only as it stands.
    if (QFileInfo(name).suffix().isEmpty()) {
        const QString withExe = candidates.first() + QStringLiteral(".exe");
        candidates.prepend(withExe);
    }
    for (const QString& candidate : candidates) {
        if (!executable(candidate))
            continue;
        // The name as it is stored, for what is shown of it.
        const QFileInfo info(candidate);
        const QString stored = StoredFileName(QDir::toNativeSeparators(info.absoluteFilePath()));
        // StoredFileName passes over hidden and system files, so for such a program the name stays
        // as it was asked for.
        return QDir::toNativeSeparators(stored.isEmpty() ? info.absoluteFilePath()
                                                         : info.absoluteDir().filePath(stored));
    }
    // A name with a folder or drive in it means that one place, so the search path is left out for
    // it.
    if (!name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':')) {
        const QString onPath = QStandardPaths::findExecutable(name);
        if (!onPath.isEmpty())
            return QDir::toNativeSeparators(onPath);
    }
    if (reason)
        //: %1 is the program's name, %2 the folder it was looked for in.
        *reason = QCoreApplication::translate(
                      "FileSystem", "No program \"%1\" was found in %2 or on the search path.")
                      .arg(name, folder);
    return {};
}

GroupedProcess* WinFileSystem::StartReadingProgram(const QString& commandLine, QString* reason) {
    // Read once, so that the program is looked for in the same folder that is handed on with the
    // command.
    const QString folder = CurrentDirectory();
    return StartReadingFoundProgram(
        commandLine, folder,
        [this, folder](const QString& name, QString* why) {
            return FindProgram(name, folder, why);
        },
        reason);
}

StartResult WinFileSystem::StartProgram(const QString& commandLine) {
    return StartProgramIn(commandLine, CurrentDirectory());
}

StartResult WinFileSystem::StartProgramIn(const QString& commandLine, const QString& folder) {
    return StartFoundProgram(commandLine, folder,
                             [this, folder](const QString& name, QString* why) {
                                 return FindProgram(name, folder, why);
                             });
}

QString WinFileSystem::ToDosPath(const QString& hostPath) const {
    // Windows paths need no mapping, only their slashes turned: C:/GAMES becomes C:\GAMES.
    return QDir::toNativeSeparators(hostPath);
}

} // namespace zarvel

#endif
