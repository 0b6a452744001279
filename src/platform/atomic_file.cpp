#include "atomic_file.h"
#include "windows_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef _WIN32
#include <QRandomGenerator>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {

QString TemporaryFilePrefix(const QString& path) {
    return QFileInfo(path).fileName() + QStringLiteral(".zarvel-save-");
}

namespace {

void RemoveStaleTemporaries(const QString& path) {
    const QFileInfo info(path);
    QDir dir = info.dir();
    const QString prefix = TemporaryFilePrefix(path);
    const QStringList stale =
        dir.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : stale)
        dir.remove(name);
}

} // namespace

#ifdef _WIN32

namespace {

std::wstring Native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// A reader that has the file open without sharing its deletion makes the
// rename fail for a moment; it is tried again for up to a second.
bool Transient(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

} // namespace

// The replacement itself: empty text when it succeeded, else the reason.
// The new bytes go to a temporary file of our own name beside the target,
// flushed to the disk, which then replaces the target in one step
// (MoveFileExW with MOVEFILE_REPLACE_EXISTING, a rename over the old file;
// ReplaceFileW would keep the old file's attributes, but is no single step
// everywhere: under Wine the name is missing for a moment).
static QString ReplaceOrReason(const QString& path,
                               const std::function<bool(const ByteSink&)>& produce) {
    RemoveStaleTemporaries(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("AtomicFile", "It is not a regular file.");
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        QString name = TemporaryFilePrefix(path);
        for (int i = 0; i < 6; ++i)
            name += QChar(kLetters[QRandomGenerator::global()->bounded(62)]);
        temp = Native(info.dir().filePath(name));
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return WindowsErrorText(GetLastError());
    }
    if (file == INVALID_HANDLE_VALUE)
        return WindowsErrorText(ERROR_FILE_EXISTS);
    DWORD writeError = 0;
    const ByteSink write = [&](const char* data, qsizetype size) {
        while (size > 0) {
            DWORD written = 0;
            const DWORD chunk = DWORD(std::min<qsizetype>(size, 1 << 30));
            if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) {
                writeError = written == 0 && GetLastError() == 0 ? ERROR_DISK_FULL : GetLastError();
                return false;
            }
            data += written;
            size -= written;
        }
        return true;
    };
    const bool written = produce(write) && FlushFileBuffers(file);
    const DWORD error = written ? 0 : (writeError != 0 ? writeError : GetLastError());
    CloseHandle(file);
    if (!written) {
        DeleteFileW(temp.c_str());
        return WindowsErrorText(error != 0 ? error : ERROR_WRITE_FAULT);
    }
    const std::wstring target = Native(path);
    DWORD replaceError = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const bool done = MoveFileExW(temp.c_str(), target.c_str(),
                                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (done)
            return {};
        replaceError = GetLastError();
        if (!Transient(replaceError))
            break;
        Sleep(20);
    }
    DeleteFileW(temp.c_str());
    return WindowsErrorText(replaceError);
}

#else

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The new file gets the old one's permissions (a new one the usual
// permissions for the user's umask), and its owner and group where the
// process may give them (root may; a user may keep only their own).
bool TakeOverOwnership(int fd, const struct stat* old) {
    const mode_t mode = old ? (old->st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0)
        return false;
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
        (void)!::fchown(fd, old->st_uid, old->st_gid);
    return true;
}

} // namespace

// The rename itself is made durable by syncing the folder: empty text when
// that succeeded, else the reason. A file system that cannot sync a folder
// (EINVAL) has nothing to make durable there; any other failure is
// reported, since a power cut could still bring the old file back.
static QString SyncedFolderOrReason(const QString& folder) {
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd < 0)
        return SystemReason(errno);
    const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(dirFd);
    if (!synced)
        //: %1 is the system's reason.
        return QCoreApplication::translate(
                   "AtomicFile", "The new file is in place, but its folder could not be synced: %1")
            .arg(SystemReason(error));
    return {};
}

// The replacement itself: empty text when it succeeded, else the reason.
static QString ReplaceOrReason(const QString& path,
                               const std::function<bool(const ByteSink&)>& produce) {
    RemoveStaleTemporaries(path);
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return QCoreApplication::translate("AtomicFile", "It is not a regular file.");

    const QFileInfo info(path);
    QByteArray temp = QFile::encodeName(
        info.dir().filePath(TemporaryFilePrefix(path) + QStringLiteral("XXXXXX")));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return SystemReason(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.constData());
        return SystemReason(error);
    };
    if (!TakeOverOwnership(fd, exists ? &old : nullptr))
        return fail(errno);
    int writeError = 0;
    const ByteSink write = [&](const char* data, qsizetype size) {
        if (WriteAll(fd, data, size))
            return true;
        writeError = errno;
        return false;
    };
    if (!produce(write))
        return fail(writeError != 0 ? writeError : EIO);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return SystemReason(error);
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return SystemReason(error);
    }
    return SyncedFolderOrReason(info.absolutePath());
}

#endif

Result ReplaceFileAtomically(const QString& path,
                             const std::function<bool(const ByteSink&)>& produce) {
    const QString reason = ReplaceOrReason(path, produce);
    return reason.isEmpty() ? Result::Success() : Result::Failure(path, reason);
}

Result ReplaceFileAtomically(const QString& path, const QByteArray& bytes) {
    return ReplaceFileAtomically(
        path, [&](const ByteSink& write) { return write(bytes.constData(), bytes.size()); });
}

} // namespace zarvel
