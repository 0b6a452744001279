#include "file_read.h"

#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {

namespace {

FileRead Refused(const QString& path, const QString& reason) {
    FileRead read;
    read.outcome = FileRead::Outcome::Refused;
    read.result = Result::Failure(path, reason);
    return read;
}

QString NotRegularReason(bool folder) {
    return folder ? QStringLiteral("A folder stands where the file should be.")
                  : QStringLiteral("It is not a regular file (a device, a pipe or a socket), "
                                   "so it is neither read nor replaced.");
}

} // namespace

#ifdef _WIN32

FileRead ReadRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return Refused(path, NotRegularReason(info.isDir()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(path, file.errorString());
    FileRead read;
    read.outcome = FileRead::Outcome::Read;
    read.bytes = file.readAll();
    return read;
}

#else

FileRead ReadRegularFile(const QString& path) {
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of
    // waiting for one; the type is then known from the open file itself,
    // so nothing can be swapped in between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return {};
        // A socket cannot be opened at all: say what it is, not ENXIO.
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return Refused(path, NotRegularReason(S_ISDIR(st.st_mode)));
        return Refused(path, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return Refused(path, NotRegularReason(folder));
    }
    FileRead read;
    read.outcome = FileRead::Outcome::Read;
    // One buffer of the file's size; a file that grows meanwhile is read
    // to its end all the same.
    read.bytes.resize(qsizetype(st.st_size));
    qsizetype done = 0;
    char more[65536];
    for (;;) {
        const bool inBuffer = done < read.bytes.size();
        char* to = inBuffer ? read.bytes.data() + done : more;
        const size_t room = inBuffer ? size_t(read.bytes.size() - done) : sizeof more;
        const ssize_t n = ::read(fd, to, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Refused(path, QString::fromLocal8Bit(std::strerror(error)));
        }
        if (n == 0)
            break;
        if (!inBuffer)
            read.bytes.append(more, n);
        done += n;
    }
    ::close(fd);
    read.bytes.truncate(done);
    return read;
}

#endif

} // namespace zarvel
