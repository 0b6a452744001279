/*
 * Finds, opens and reads files from disk for their text, with bounds on what is read. A file is
 * looked up by name in a folder, opened only if it is a regular file, then read in blocks and
 * handed to a callback line by line. The callback gets raw bytes and their offset; decoding to
 * text is a separate step. Failures come back as empty results, not as errors.
 */
#include "support_file.h"

#include "settings/text_codec.h"

#include <QDir>
#include <QFileInfo>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {

#ifdef _WIN32

SupportFile OpenSupportFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return {};
    return {std::move(file), ReadFileStamp(path)};
}

#else

SupportFile OpenSupportFile(const QString& path) {
    // O_NONBLOCK: a pipe with no writer opens at once instead of waiting
    // for one; the type is then checked on the open file itself, so nothing
    // can be swapped in between the check and the reading.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    // Taken from the open descriptor, so the stamp belongs to the very file that will be read,
    // even if the path is replaced meanwhile.
    const FileStamp stamp = StampOf(st);
    auto file = std::make_unique<QFile>();
    // Once this succeeds the QFile owns fd and closes it; until then each early return must close
    // it by hand.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return {std::move(file), stamp};
}

#endif

// Trims, then lowers ASCII letters: " PacMan\n" gives "pacman". One byte outside letters, digits,
// '_' and '-' makes the whole result empty.
QByteArray MachineShortName(QByteArrayView text) {
    const QByteArrayView name = text.trimmed();
    if (name.isEmpty() || name.size() > kLongestMachineName)
        return {};
    QByteArray lower(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!fits)
            return {};
        lower[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return lower;
}

QString FindSupportFile(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // An empty path would make QDir mean the current directory, hence the separate test.
    if (folder.isEmpty() || !dir.exists())
        return {};
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    // The name acts as a wildcard filter here, so each entry is compared again in full; sorting
    // makes the choice among several spellings repeatable.
    const QStringList found = dir.entryList({name}, QDir::Files | QDir::System, QDir::Name);
    for (const QString& entry : found)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

void ForEachSupportLine(QFile& file, const std::function<bool(QByteArrayView, qint64)>& line,
                        const std::atomic<bool>* stop) {
    QByteArray block(kSupportReadBlock, Qt::Uninitialized);
    QByteArray carry; // the start of a line that runs past the block
    qint64 carryAt = 0;
    bool skipping = false; // the rest of a line longer than the bound
    qint64 read = 0;
    while (read < kLargestSupportFile && !(stop && stop->load())) {
        const qint64 n =
            file.read(block.data(), std::min<qint64>(block.size(), kLargestSupportFile - read));
        if (n <= 0)
            break;
        const QByteArrayView bytes(block.constData(), qsizetype(n));
        qsizetype start = 0;
        while (start < bytes.size()) {
            const qsizetype end = bytes.indexOf('\n', start);
            const QByteArrayView piece =
                bytes.sliced(start, (end < 0 ? bytes.size() : end) - start);
            if (!skipping) {
                if (carry.isEmpty())
                    carryAt = read + start;
                // Never grows carry past the bound: the callback gets the beginning of an overlong
                // line, once, when its end is reached.
                carry.append(
                    piece.first(std::min(piece.size(), kLongestSupportLine - carry.size())));
            }
            if (end < 0) {
                skipping = carry.size() >= kLongestSupportLine;
                break;
            }
            if (!skipping || !carry.isEmpty()) {
                QByteArrayView whole(carry);
                if (whole.endsWith('\r'))
                    whole.chop(1);
                // A false from the callback ends the reading at once, without the unfinished tail
                // below.
                if (!line(whole, carryAt))
                    return;
            }
            carry.clear();
            skipping = false;
            start = end + 1;
        }
        read += n;
    }
    // A last line without '\n' is still in carry: "ab\ncd" gives "ab" at 0 in the loop and "cd" at
    // 3 here.
    if (!carry.isEmpty() && !(stop && stop->load()))
        line(QByteArrayView(carry), carryAt);
}

QString SupportText(QByteArrayView bytes) {
    QString text = DecodeSettingsText(bytes.toByteArray()).text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Tabs and line feeds survive; a lone '\r' is dropped, so "a\rb" becomes "ab".
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\n' && c != u'\t'; });
    return text;
}

} // namespace zarvel
