#include "kept_file.h"

#include "platform/file_read.h"
#include "platform/file_stamp.h"

#include <QDir>
#include <QFileInfo>

namespace zarvel {

QString KeptFilePath(const QString& iniFilePath, const QString& extension) {
    const QFileInfo ini(iniFilePath);
    return ini.dir().filePath(ini.completeBaseName() + u'.' + extension);
}

QByteArray ProgramLine(const QString& programPath) {
    const FileStamp stamp = ReadFileStamp(programPath);
    return programPath.toUtf8() + '\t' + QByteArray::number(stamp.size) + '\t' +
           QByteArray::number(stamp.modifiedNs) + '\t' + QByteArray::number(stamp.inode);
}

QByteArray KeptFileHead(QByteArrayView heading, const QString& programPath) {
    return heading.toByteArray() + '\n' + ProgramLine(programPath) + '\n';
}

std::optional<QByteArray> ReadKeptContent(const QString& path, QByteArrayView heading,
                                          const QString& programPath) {
    FileRead read = ReadRegularFile(path, kLargestKeptFile);
    if (read.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    const QByteArray head = KeptFileHead(heading, programPath);
    if (!read.bytes.startsWith(head))
        return std::nullopt;
    read.bytes.remove(0, head.size());
    return std::move(read.bytes);
}

bool ReadKeptFile(const QString& path, QByteArrayView heading, const QString& programPath,
                  const std::function<void(QByteArrayView line)>& line) {
    const std::optional<QByteArray> content = ReadKeptContent(path, heading, programPath);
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
