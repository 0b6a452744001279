#include "write_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef _WIN32
#include <QFileInfo>
#include <string>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {

#ifdef _WIN32

// Windows: a byte-range lock (LockFileEx) on the lock file, which the system
// lets go of when the process ends however it ends, as flock does on Linux.
struct WriteLock::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    bool locked = false;
    ~Handle() {
        if (file == INVALID_HANDLE_VALUE)
            return;
        // Closing the handle would release the lock too, but only "in time";
        // the next writer should not wait for that.
        if (locked) {
            OVERLAPPED at{};
            UnlockFileEx(file, 0, 1, 0, &at);
        }
        CloseHandle(file);
    }
};

std::unique_ptr<WriteLock> WriteLock::Acquire(const QString& path, int waitMs, Outcome* outcome,
                                              QString* reason) {
    // A folder of the lock file's name (which Linux locks as it is) holds
    // the lock file instead.
    QString lockPath = path + QStringLiteral(".lock");
    if (QFileInfo(lockPath).isDir())
        lockPath += QStringLiteral("/zarvel.lock");
    const std::wstring name = QDir::toNativeSeparators(lockPath).toStdWString();
    auto handle = std::make_unique<Handle>();
    handle->file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle->file == INVALID_HANDLE_VALUE) {
        // A lock file this user may not write is opened for reading: the
        // lock is taken on either.
        handle->file = CreateFileW(name.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (handle->file == INVALID_HANDLE_VALUE) {
        *outcome = Outcome::Unavailable;
        if (reason)
            *reason = QStringLiteral("The lock file %1 cannot be made.")
                          .arg(QDir::toNativeSeparators(lockPath));
        return nullptr;
    }
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        OVERLAPPED at{};
        if (LockFileEx(handle->file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &at)) {
            handle->locked = true;
            *outcome = Outcome::Locked;
            return std::unique_ptr<WriteLock>(new WriteLock(std::move(handle)));
        }
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            *outcome = Outcome::Unavailable;
            if (reason)
                *reason = QStringLiteral("The lock file %1 cannot be locked (Windows error %2).")
                              .arg(QDir::toNativeSeparators(lockPath))
                              .arg(error);
            return nullptr;
        }
        if (clock.elapsed() >= waitMs) {
            *outcome = Outcome::TimedOut;
            return nullptr;
        }
        QThread::msleep(5);
    }
}

#else

struct WriteLock::Handle {
    int fd = -1;
    ~Handle() {
        if (fd >= 0)
            ::close(fd); // releases the lock
    }
};

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens the lock file, making it when it is missing, without following a
// link and without waiting on a pipe. A lock file this user may not write
// is opened for reading: flock takes either. Only a file or a folder is
// kept; the reason otherwise.
int OpenLockFile(const QByteArray& name, const QString& shownName, QString* reason) {
    constexpr int kCommon = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | kCommon, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EISDIR || errno == EROFS)) {
        const int writeError = errno;
        fd = ::open(name.constData(), O_RDONLY | kCommon);
        if (fd < 0 && errno == ENOENT)
            errno = writeError; // it cannot be made: say why
    }
    if (fd < 0) {
        const int error = errno;
        // A lock file that is there (another user's, say) is not one that
        // cannot be made: the message says which it is.
        struct stat there {};
        const bool exists = ::lstat(name.constData(), &there) == 0;
        *reason = error == ELOOP ? QStringLiteral("The lock file %1 is a symbolic link, which is "
                                                  "never followed.")
                                       .arg(shownName)
                  : exists ? QStringLiteral("The lock file %1 cannot be opened: %2")
                                 .arg(shownName, SystemReason(error))
                           : QStringLiteral("The lock file %1 cannot be made: %2")
                                 .arg(shownName, SystemReason(error));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        ::close(fd);
        *reason = QStringLiteral("The lock file %1 is neither a file nor a folder.").arg(shownName);
        return -1;
    }
    return fd;
}

} // namespace

std::unique_ptr<WriteLock> WriteLock::Acquire(const QString& path, int waitMs, Outcome* outcome,
                                              QString* reason) {
    QString why;
    const QString lockPath = path + QStringLiteral(".lock");
    auto handle = std::make_unique<Handle>();
    handle->fd = OpenLockFile(QFile::encodeName(lockPath), lockPath, &why);
    if (handle->fd < 0) {
        *outcome = Outcome::Unavailable;
        if (reason)
            *reason = why;
        return nullptr;
    }
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (::flock(handle->fd, LOCK_EX | LOCK_NB) == 0) {
            *outcome = Outcome::Locked;
            return std::unique_ptr<WriteLock>(new WriteLock(std::move(handle)));
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *outcome = Outcome::Unavailable; // a file system without locks
            if (reason)
                *reason = QStringLiteral("The lock file %1 cannot be locked: %2")
                              .arg(lockPath, SystemReason(errno));
            return nullptr;
        }
        if (clock.elapsed() >= waitMs) {
            *outcome = Outcome::TimedOut;
            return nullptr;
        }
        QThread::msleep(5);
    }
}

#endif

WriteLock::WriteLock(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
WriteLock::~WriteLock() = default;

} // namespace zarvel
