#include "write_lock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef _WIN32
#include <QLockFile>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zarvel {

#ifdef _WIN32

// Windows: QLockFile, which takes over a lock whose owner has died.
struct WriteLock::Handle {
    explicit Handle(const QString& name) : file(name) {}
    QLockFile file;
};

std::unique_ptr<WriteLock> WriteLock::Acquire(const QString& path, int waitMs, Outcome* outcome) {
    auto handle = std::make_unique<Handle>(path + QStringLiteral(".lock"));
    handle->file.setStaleLockTime(0);
    if (handle->file.tryLock(waitMs)) {
        *outcome = Outcome::Locked;
        return std::unique_ptr<WriteLock>(new WriteLock(std::move(handle)));
    }
    *outcome = handle->file.error() == QLockFile::LockFailedError ? Outcome::TimedOut
                                                                  : Outcome::Unavailable;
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

std::unique_ptr<WriteLock> WriteLock::Acquire(const QString& path, int waitMs, Outcome* outcome) {
    auto handle = std::make_unique<Handle>();
    const QByteArray name = QFile::encodeName(path + QStringLiteral(".lock"));
    handle->fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (handle->fd < 0) {
        *outcome = Outcome::Unavailable;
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
