#include "platform.h"

#ifdef _WIN32
#include "win_file_system.h"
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

} // namespace zarvel
