#include "folder_listing.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <string>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace zarvel {

#ifdef _WIN32

std::optional<QList<FolderEntry>> ListHostFolder(const QString& hostFolder, bool directories) {
    QString pattern = hostFolder;
    if (!pattern.endsWith(u'\\'))
        pattern += u'\\';
    pattern += u'*';
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern.toStdWString().c_str(), &data);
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

#else

std::optional<QList<FolderEntry>> ListHostFolder(const QString& hostFolder, bool directories) {
    // The system's own listing: the entry type comes with each name, so a
    // folder of 45,000 games needs no look-up per entry (only links and file
    // systems that give no type are looked up).
    DIR* dir = ::opendir(QFile::encodeName(hostFolder).constData());
    if (!dir)
        return std::nullopt;
    const int dirFd = ::dirfd(dir);
    QList<FolderEntry> names;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.') // hidden, and "." and ".." themselves
            continue;
        std::optional<bool> isFolder;
        if (entry->d_type == DT_DIR) {
            isFolder = true;
        } else if (entry->d_type == DT_REG) {
            isFolder = false;
        } else {
            struct stat st {};
            if (::fstatat(dirFd, raw, &st, 0) == 0)
                isFolder = S_ISDIR(st.st_mode);
        }
        if (!directories && isFolder.value_or(false))
            continue;
        // Most names are ASCII, which reads the same in every encoding and
        // is converted without the locale's decoder.
        const std::size_t length = std::strlen(raw);
        const bool ascii = std::all_of(raw, raw + length, [](char c) { return uchar(c) < 0x80; });
        QString name = ascii ? QString::fromLatin1(raw, qsizetype(length)) : QFile::decodeName(raw);
        // A name with a backslash has no DOS form.
        if (name.contains(u'\\'))
            continue;
        names.append(FolderEntry{std::move(name), isFolder});
    }
    ::closedir(dir);
    return names;
}

#endif

} // namespace zarvel
