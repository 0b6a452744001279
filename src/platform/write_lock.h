#pragma once

#include <QString>
#include <memory>

namespace zarvel {

// The lock that writers of one settings file take turns with: held while a
// writer reads, changes and replaces the file, so that no update of another
// process is lost. It lives in a small file beside the settings file
// ("zarvel.INI.lock") that stays there; on Linux the lock is the kernel's
// (flock), so a writer that crashes or is killed cannot leave it held.
class WriteLock {
public:
    enum class Outcome { Locked, TimedOut, Unavailable };

    // Waits up to waitMs for the lock of the file at path. Unavailable when
    // no lock can be made there (a folder we may not write to, which cannot
    // take the new file either).
    static std::unique_ptr<WriteLock> Acquire(const QString& path, int waitMs, Outcome* outcome);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    struct Handle;
    explicit WriteLock(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> m_handle;
};

} // namespace zarvel
