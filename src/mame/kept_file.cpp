#include "kept_file.h"

#include "platform/atomic_file.h"
#include "platform/crc32.h"
#include "platform/file_read.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace zarvel {

QString KeptFilePath(const QString& keptFolder, const QString& extension) {
    return QDir(QDir::fromNativeSeparators(keptFolder))
        .filePath(QStringLiteral("zarvel.") + extension);
}

namespace {

// The head up to the checksum: the heading, the program's line, and the
// checksum's name.
QByteArray HeadBeforeChecksum(QByteArrayView heading, const MameIdentity& program) {
    return heading.toByteArray() + '\n' + program.Line() + "\nCRC-32 ";
}

// The end of the head: the content's checksum, eight hexadecimal digits in
// lower case, and a line end.
QByteArray ChecksumLine(QByteArrayView content) {
    return QByteArray::number(Crc32(content), 16).rightJustified(8, '0') + '\n';
}
constexpr qsizetype kChecksumLineSize = 9;

} // namespace

Result SaveKeptFile(const QString& path, QByteArrayView heading, const MameIdentity& program,
                    QByteArrayView content) {
    QByteArray bytes = HeadBeforeChecksum(heading, program) + ChecksumLine(content);
    bytes.append(content);
    if (bytes.size() > kLargestKeptFile)
        //: %1 is a number of bytes.
        return Result::Failure(path, QCoreApplication::translate("KeptFile",
                                                                 "It would be larger than %1 "
                                                                 "bytes, which Zarvel does not "
                                                                 "read back.")
                                         .arg(QLocale().toString(kLargestKeptFile)));
    // The cache folder is made at the first write; should that fail, the
    // replacement says why.
    (void)QDir().mkpath(QFileInfo(path).absolutePath());
    return ReplaceFileAtomically(path, bytes);
}

std::optional<QByteArray> ReadKeptContent(const QString& path, QByteArrayView heading,
                                          const MameIdentity& program) {
    FileRead read = ReadRegularFile(path, kLargestKeptFile);
    if (read.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    // Every byte of the head must be what Zarvel writes now, the
    // checksum's digits and their case too; the checksum covers the rest.
    const QByteArray before = HeadBeforeChecksum(heading, program);
    const qsizetype headSize = before.size() + kChecksumLineSize;
    const QByteArrayView bytes(read.bytes);
    if (bytes.size() < headSize || !bytes.startsWith(before) ||
        bytes.sliced(before.size(), kChecksumLineSize) != ChecksumLine(bytes.sliced(headSize)))
        return std::nullopt;
    read.bytes.remove(0, headSize);
    return std::move(read.bytes);
}

bool ReadKeptFile(const QString& path, QByteArrayView heading, const MameIdentity& program,
                  const std::function<void(QByteArrayView line)>& line) {
    const std::optional<QByteArray> content = ReadKeptContent(path, heading, program);
    if (!content)
        return false;
    const QByteArrayView bytes(*content);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (end > start)
            line(bytes.sliced(start, end - start));
        start = end + 1;
    }
    return true;
}

KeptFileWriter::KeptFileWriter() {
    m_pool.setMaxThreadCount(1);
}

KeptFileWriter::~KeptFileWriter() {
    m_pool.waitForDone();
}

void KeptFileWriter::Write(std::function<void()> write) {
#ifdef _WIN32
    // Under Wine a program whose pool thread wrote a file hangs at its exit;
    // Windows writes these small files in place.
    write();
#else
    m_pool.start(std::move(write));
#endif
}

} // namespace zarvel
