#ifdef _WIN32

#include "win_file_system.h"

#include <QProcess>

#include <QDir>
#include <direct.h>
#include <string>
#include <windows.h>

namespace zarvel {

namespace {
std::wstring Wide(const QString& text) {
    return text.toStdWString();
}
} // namespace

bool WinFileSystem::ChangeDrive(const QString& drive) {
    if (drive.isEmpty())
        return false;
    const int number = drive[0].toUpper().unicode() - 'A' + 1;
    return number >= 1 && number <= 26 && _chdrive(number) == 0;
}

bool WinFileSystem::ChangeDirectory(const QString& path) {
    // An empty folder (from a path such as C:MAME.EXE) names the drive's
    // current folder, as on Linux; _wchdir would refuse it.
    if (path.isEmpty())
        return true;
    return _wchdir(Wide(path).c_str()) == 0;
}

QString WinFileSystem::CurrentDirectory() const {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD n = GetCurrentDirectoryW(MAX_PATH + 1, buffer);
    return QString::fromWCharArray(buffer, int(n));
}

QString WinFileSystem::FindFileName(const QString& path) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(Wide(path).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return {};
    QString name;
    do {
        const DWORD skip = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        if (!(data.dwFileAttributes & skip)) {
            name = QString::fromWCharArray(data.cFileName);
            break;
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return name;
}

std::optional<QList<FolderEntry>> WinFileSystem::ListFolder(const QString& folder,
                                                            bool directories) {
    QString pattern = folder;
    if (!pattern.endsWith(u'\\'))
        pattern += u'\\';
    pattern += u'*';
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(Wide(pattern).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return std::nullopt;
    QList<FolderEntry> names;
    do {
        const DWORD attrs = data.dwFileAttributes;
        if (attrs & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
            continue;
        if ((attrs & FILE_ATTRIBUTE_DIRECTORY) && !directories)
            continue;
        names << FolderEntry{QString::fromWCharArray(data.cFileName),
                             (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0};
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return names;
}

std::optional<int> WinFileSystem::Attributes(const QString& path) {
    const DWORD attrs = GetFileAttributesW(Wide(path).c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return int(attrs & 0xFF);
}

QProcess* WinFileSystem::StartReadingProgram(const QString& commandLine, QString* reason) {
    // CreateProcess finds the program in the current folder first, as a
    // game start does; QProcess hands the command line over unchanged.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->startCommand(commandLine);
    if (!process->waitForStarted()) {
        if (reason)
            *reason = process->errorString();
        delete process;
        return nullptr;
    }
    return process;
}

StartResult WinFileSystem::StartProgram(const QString& commandLine) {
    std::wstring command = Wide(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        wchar_t* message = nullptr;
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                           FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&message), 0,
                       nullptr);
        const QString reason = message ? QString::fromWCharArray(message).trimmed() : QString();
        LocalFree(message);
        return {false, reason};
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

QString WinFileSystem::ToDosPath(const QString& hostPath) const {
    return QDir::toNativeSeparators(hostPath);
}

} // namespace zarvel

#endif
