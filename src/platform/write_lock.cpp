#include "write_lock.h"

#include <QCoreApplication>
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
// The lock file stays here: removing a file that another writer holds open
// leaves it "delete pending" on Windows, so that the next writer could not
// open it and its save would be refused. A lock file left is harmless (it
// holds nothing and locks nothing once its holder has gone), and the
// uninstaller removes it.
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
            *reason = QCoreApplication::translate("WriteLock", "The lock file %1 cannot be made.")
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
                //: %1 is the lock file, %2 the number of Windows' error.
                *reason = QCoreApplication::translate(
                              "WriteLock", "The lock file %1 cannot be locked (Windows error %2).")
                              .arg(QDir::toNativeSeparators(lockPath), QString::number(error));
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

// Linux: the kernel's lock (flock) on the lock file, which it lets go of
// when the process ends however it ends. The holder removes the file as it
// lets go, so that none is left beside the settings file. Removing a locked
// file is safe only with a check on the taker's side: one that opened the
// file before it was removed, and got its lock after, holds the lock of a
// file that is no longer there while a third process makes a new one and
// locks that. So a taker, once it has the lock, checks that the file it
// opened is still the one at the path (device and inode), and opens the
// path again when it is not; and the file is removed only by its holder,
// while it still holds it.
struct WriteLock::Handle {
    int fd = -1;
    QByteArray name;
    bool locked = false;
    ~Handle();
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
        if (error == ELOOP)
            *reason =
                QCoreApplication::translate(
                    "WriteLock", "The lock file %1 is a symbolic link, which is never followed.")
                    .arg(shownName);
        else
            //: %1 is the lock file, %2 the system's reason.
            *reason = (exists ? QCoreApplication::translate("WriteLock",
                                                            "The lock file %1 cannot be opened: %2")
                              //: %1 is the lock file, %2 the system's reason.
                              : QCoreApplication::translate("WriteLock",
                                                            "The lock file %1 cannot be made: %2"))
                          .arg(shownName, SystemReason(error));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        ::close(fd);
        *reason = QCoreApplication::translate("WriteLock",
                                              "The lock file %1 is neither a file nor a folder.")
                      .arg(shownName);
        return -1;
    }
    return fd;
}

// Whether the open file is the one at the path now (no link followed).
bool IsAtPath(int fd, const QByteArray& name) {
    struct stat open {};
    struct stat there {};
    return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &there) == 0 &&
           open.st_dev == there.st_dev && open.st_ino == there.st_ino;
}

// Waits up to waitMs in all (the clock runs from the first try) for the
// lock of the open file: Locked, TimedOut or Unavailable with errno set.
WriteLock::Outcome TakeLock(int fd, const QElapsedTimer& clock, int waitMs) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return WriteLock::Outcome::Locked;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return WriteLock::Outcome::Unavailable; // a file system without locks
        if (clock.elapsed() >= waitMs)
            return WriteLock::Outcome::TimedOut;
        QThread::msleep(5);
    }
}

} // namespace

WriteLock::Handle::~Handle() {
    if (fd < 0)
        return;
    // Removed while still held, and only when it is the file at the path.
    // A folder of its name is never removed, nor a file that cannot be (a
    // folder this user may not change): the next holder finds it there and
    // locks it as ever.
    struct stat open {};
    if (locked && ::fstat(fd, &open) == 0 && S_ISREG(open.st_mode) && IsAtPath(fd, name))
        ::unlink(name.constData());
    ::close(fd); // releases the lock
}

std::unique_ptr<WriteLock> WriteLock::Acquire(const QString& path, int waitMs, Outcome* outcome,
                                              QString* reason) {
    QString why;
    const QString lockPath = path + QStringLiteral(".lock");
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        auto handle = std::make_unique<Handle>();
        handle->name = QFile::encodeName(lockPath);
        handle->fd = OpenLockFile(handle->name, lockPath, &why);
        if (handle->fd < 0) {
            *outcome = Outcome::Unavailable;
            if (reason)
                *reason = why;
            return nullptr;
        }
        *outcome = TakeLock(handle->fd, clock, waitMs);
        const int error = errno;
        if (*outcome == Outcome::Unavailable && reason)
            //: %1 is the lock file, %2 the system's reason.
            *reason =
                QCoreApplication::translate("WriteLock", "The lock file %1 cannot be locked: %2")
                    .arg(lockPath, SystemReason(error));
        if (*outcome != Outcome::Locked)
            return nullptr;
        if (IsAtPath(handle->fd, handle->name)) {
            handle->locked = true;
            return std::unique_ptr<WriteLock>(new WriteLock(std::move(handle)));
        }
        // The holder before removed the file this one opened: the lock to
        // take is that of the file at the path now.
        if (clock.elapsed() >= waitMs) {
            *outcome = Outcome::TimedOut;
            return nullptr;
        }
    }
}

#endif

WriteLock::WriteLock(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
WriteLock::~WriteLock() = default;

} // namespace zarvel
