#pragma once

#include <QString>
#include <memory>

namespace zarvel {

// The lock that writers of one settings file take turns with: held while a
// writer reads, changes and replaces the file, so that no update of another
// process is lost. It lives in a small file beside the settings file
// ("zarvel.INI.lock"). On Linux the lock is the kernel's (flock), so a
// writer that crashes or is killed cannot leave it held, and the file is
// there only while a writer holds it: its holder removes it as it lets go
// (one killed while holding it leaves it, and the next writer removes it).
// On Windows the file stays (see write_lock.cpp).
class WriteLock {
public:
    enum class Outcome { Locked, TimedOut, Unavailable };

    // Waits up to waitMs (0: not at all) for the lock of the file at path.
    // Unavailable, with the reason, when no lock can be had there: the lock
    // file cannot be made (a folder we may not write to, which cannot take
    // the new file either), it is a symbolic link (never followed, so that
    // nothing is made where it points), it is neither a file nor a folder,
    // or the file system has no locks. A lock file that this user may not
    // write (one that root left) is locked all the same, opened for reading.
    static std::unique_ptr<WriteLock> Acquire(const QString& path, int waitMs, Outcome* outcome,
                                              QString* reason = nullptr);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    struct Handle;
    explicit WriteLock(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> m_handle;
};

} // namespace zarvel
