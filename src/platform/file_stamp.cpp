/*
 * Turns what the system reports of a file into a FileStamp, in which exists stays false when the
 * look-up fails. Outside Windows each stamp is built by StampOf, so stamps taken by path, from an
 * open file or through FolderFiles compare equal field by field. FolderFiles lists its folder once
 * in the constructor and answers Stamp from that list, or falls back to ReadFileStamp when there
 * is none.
 */
#include "file_stamp.h"

#ifdef _WIN32
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <string>
#include <windows.h>
#else
#include <QDir>
#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {

FileStamp ReadFileStamp(const QString& path) {
    FileStamp stamp;
#ifdef _WIN32
    QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#else
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        stamp = StampOf(st);
#endif
    return stamp;
}

#ifndef _WIN32
FileStamp StampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    // Seconds and the nanosecond remainder become one count: 5 s and 20 ns give 5000000020. The
    // cast comes first so that the product is computed in 64 bits.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}
#endif

FolderFiles::FolderFiles(const QString& folder) : m_folder(folder) {
#ifndef _WIN32
    // One read of the folder's names; the files found are then looked at
    // beside the folder, without walking its path again each time.
    m_fd = ::open(QFile::encodeName(QDir(folder).path()).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    // fdopendir takes over the descriptor it is given and closedir closes it, so the listing works
    // on a duplicate and m_fd stays open for Stamp.
    const int listing = ::dup(m_fd);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir))
        m_names.insert(QFile::decodeName(entry->d_name));
    ::closedir(dir);
    m_listed = true;
#endif
}

FolderFiles::~FolderFiles() {
#ifndef _WIN32
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

FileStamp FolderFiles::Stamp(const QString& name) const {
#ifndef _WIN32
    if (m_listed) {
        FileStamp stamp;
        struct stat st {};
        // The list is as old as the constructor: a file created since then counts as missing, and
        // one deleted since then fails in fstatat and counts as missing too.
        if (m_names.contains(name) &&
            ::fstatat(m_fd, QFile::encodeName(name).constData(), &st, 0) == 0)
            stamp = StampOf(st);
        return stamp;
    }
#endif
    return ReadFileStamp(QDir(m_folder).filePath(name));
}

FileStamp ReadExactFileStamp(const QString& path) {
#ifdef _WIN32
    FileStamp stamp;
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // Asking for attributes alone and sharing everything keeps other programs free to write,
    // rename or delete the file; the backup flag lets a folder be opened too.
    const HANDLE file = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return stamp;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known)
        return stamp;
    // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32: high 1
    // and low 5 give 4294967301.
    const auto join = [](DWORD high, DWORD low) { return (quint64(high) << 32) | low; };
    stamp.exists = true;
    stamp.size = qint64(join(info.nFileSizeHigh, info.nFileSizeLow));
    stamp.modifiedNs =
        qint64(join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)) * 100;
    stamp.changedNs =
        qint64(join(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime)) * 100;
    stamp.inode = join(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.device = info.dwVolumeSerialNumber;
    return stamp;
#else
    return ReadFileStamp(path);
#endif
}

} // namespace zarvel
