#include "atomic_file.h"

#include <QDir>
#include <QFileInfo>

#ifdef _WIN32
#include <QSaveFile>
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

// The replacement itself: empty text when it succeeded, else the reason.
static QString ReplaceOrReason(const QString& path,
                               const std::function<bool(const ByteSink&)>& produce) {
    RemoveStaleTemporaries(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile buffers its writes: a failed write of the buffer only shows
    // in flush(), and commit() must not run after one.
    const ByteSink write = [&](const char* data, qsizetype size) {
        return file.write(data, size) == size;
    };
    if (!produce(write) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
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

} // namespace

// The replacement itself: empty text when it succeeded, else the reason.
static QString ReplaceOrReason(const QString& path,
                               const std::function<bool(const ByteSink&)>& produce) {
    RemoveStaleTemporaries(path);
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return QStringLiteral("It is not a regular file.");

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
    // The new file gets the old one's permissions (a new one the usual
    // permissions for the user's umask), and its owner and group where the
    // process may give them (root may; a user may keep only their own).
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0)
        return fail(errno);
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        (void)!::fchown(fd, old.st_uid, old.st_gid);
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
    // The rename itself is made durable by syncing the folder.
    // A file system that cannot sync a folder (EINVAL) has nothing to make
    // durable there; any other failure is reported, since a power cut could
    // still bring the old file back.
    const int dirFd =
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd < 0)
        return SystemReason(errno);
    const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(dirFd);
    if (!synced)
        return QStringLiteral("The new file is in place, but its folder could not be synced: %1")
            .arg(SystemReason(error));
    return {};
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
