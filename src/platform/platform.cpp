#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>

#ifdef _WIN32
#include "win_file_system.h"

#include <windows.h>
#else
#include "dos_file_system.h"
#endif

namespace zarvel {

std::unique_ptr<FileSystem> CreatePlatformFileSystem(const QMap<QChar, QString>& drives) {
#ifdef _WIN32
    Q_UNUSED(drives);
    return std::make_unique<WinFileSystem>();
#else
    return std::make_unique<DosFileSystem>(drives);
#endif
}

QString RunningProgramPath() {
#ifdef _WIN32
    // A path longer than the buffer comes back cut: nothing is told then.
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    if (length == 0 || length >= std::size(buffer))
        return {};
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer, qsizetype(length)));
#else
    // Where the link of the process leads, as QCoreApplication finds it.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
}

} // namespace zarvel
