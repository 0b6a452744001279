#include "file_read.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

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
    return folder ? QCoreApplication::translate("FileRead",
                                                "A folder stands where the file should be.")
                  : QCoreApplication::translate("FileRead",
                                                "It is not a regular file (a device, a pipe or a "
                                                "socket), so it is neither read nor replaced.");
}

FileRead TooLarge(const QString& path, qint64 sizeLimit) {
    //: %1 is a number of bytes.
    return Refused(path, QCoreApplication::translate("FileRead",
                                                     "It is larger than %1 bytes, which no such "
                                                     "file is, so it is not read.")
                             .arg(QLocale().toString(sizeLimit)));
}

bool Exceeds(qint64 size, qint64 sizeLimit) {
    return sizeLimit != kAnyFileSize && size > sizeLimit;
}

// How much the next read may take into a spare buffer of room bytes, with
// done bytes read: never more than one byte past the limit.
qint64 NextRoom(qint64 room, qint64 done, qint64 sizeLimit) {
    return sizeLimit == kAnyFileSize ? room : std::min(room, sizeLimit + 1 - done);
}

} // namespace

#ifdef _WIN32

FileRead ReadRegularFile(const QString& path, qint64 sizeLimit) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return Refused(path, NotRegularReason(info.isDir()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(path, file.errorString());
    // The size of the open file, before a byte is held.
    if (Exceeds(file.size(), sizeLimit))
        return TooLarge(path, sizeLimit);
    FileRead read;
    read.outcome = FileRead::Outcome::Read;
    read.bytes.reserve(qsizetype(file.size()));
    char more[65536];
    for (;;) {
        const qint64 n = file.read(more, NextRoom(sizeof more, read.bytes.size(), sizeLimit));
        if (n < 0)
            return Refused(path, file.errorString());
        if (n == 0)
            break;
        read.bytes.append(more, qsizetype(n));
        if (Exceeds(read.bytes.size(), sizeLimit))
            return TooLarge(path, sizeLimit);
    }
    return read;
}

#else

namespace {

FileRead OpenFailure(const QString& path, int error) {
    if (error == ENOENT)
        return {};
    // A socket cannot be opened at all: say what it is, not ENXIO.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return Refused(path, NotRegularReason(S_ISDIR(st.st_mode)));
    return Refused(path, QString::fromLocal8Bit(std::strerror(error)));
}

FileRead ReadOpenFile(int fd, const QString& path, qint64 sizeLimit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Refused(path, NotRegularReason(S_ISDIR(st.st_mode)));
    // The size of the open file, before a byte is held.
    if (Exceeds(st.st_size, sizeLimit))
        return TooLarge(path, sizeLimit);
    FileRead read;
    read.outcome = FileRead::Outcome::Read;
    // One buffer of the file's size; a file that grows meanwhile is read
    // to its end all the same, up to the limit.
    read.bytes.resize(qsizetype(st.st_size));
    qsizetype done = 0;
    char more[65536];
    for (;;) {
        const bool inBuffer = done < read.bytes.size();
        char* to = inBuffer ? read.bytes.data() + done : more;
        const qint64 room =
            inBuffer ? qint64(read.bytes.size() - done) : NextRoom(sizeof more, done, sizeLimit);
        const ssize_t n = ::read(fd, to, size_t(room));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Refused(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        if (!inBuffer)
            read.bytes.append(more, n);
        done += n;
        if (Exceeds(done, sizeLimit))
            return TooLarge(path, sizeLimit);
    }
    read.bytes.truncate(done);
    return read;
}

} // namespace

FileRead ReadRegularFile(const QString& path, qint64 sizeLimit) {
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of
    // waiting for one; the type is then known from the open file itself,
    // so nothing can be swapped in between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenFailure(path, errno);
    FileRead read = ReadOpenFile(fd, path, sizeLimit);
    ::close(fd);
    return read;
}

#endif

} // namespace zarvel
