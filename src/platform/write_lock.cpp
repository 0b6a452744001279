#include "write_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef _WIN32
#include <QLockFile>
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

// Windows: QLockFile, which takes over a lock whose owner has died.
struct WriteLock::Handle {
    explicit Handle(const QString& name) : file(name) {}
    QLockFile file;
};

std::unique_ptr<WriteLock> WriteLock::Acquire(const QString& path, int waitMs, Outcome* outcome,
                                              QString* reason) {
    auto handle = std::make_unique<Handle>(path + QStringLiteral(".lock"));
    handle->file.setStaleLockTime(0);
    if (handle->file.tryLock(waitMs)) {
        *outcome = Outcome::Locked;
        return std::unique_ptr<WriteLock>(new WriteLock(std::move(handle)));
    }
    *outcome = handle->file.error() == QLockFile::LockFailedError ? Outcome::TimedOut
                                                                  : Outcome::Unavailable;
    if (reason && *outcome == Outcome::Unavailable)
        *reason = QStringLiteral("The lock file %1 cannot be made.")
                      .arg(QDir::toNativeSeparators(path + QStringLiteral(".lock")));
    return nullptr;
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
        *reason = error == ELOOP ? QStringLiteral("The lock file %1 is a symbolic link, which is "
                                                  "never followed.")
                                       .arg(shownName)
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
