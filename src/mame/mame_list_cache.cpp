#include "mame_list_cache.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/file_stamp.h"

#include <QDir>
#include <QFileInfo>

namespace zarvel {

namespace {

constexpr QByteArrayView kHeading = "Zarvel's copy of MAME's list of machines, version 1";

} // namespace

QByteArray ProgramLine(const QString& programPath) {
    const FileStamp stamp = ReadFileStamp(programPath);
    return programPath.toUtf8() + '\t' + QByteArray::number(stamp.size) + '\t' +
           QByteArray::number(stamp.modifiedNs) + '\t' + QByteArray::number(stamp.inode);
}

QString MameListCachePath(const QString& iniFilePath) {
    const QFileInfo ini(iniFilePath);
    return ini.dir().filePath(ini.completeBaseName() + QStringLiteral(".mamelist"));
}

std::optional<QHash<QString, QString>> LoadMameList(const QString& cachePath,
                                                    const QString& programPath) {
    const FileRead read = ReadRegularFile(cachePath);
    if (read.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    const QByteArray& bytes = read.bytes;
    const QByteArray expected = kHeading.toByteArray() + '\n' + ProgramLine(programPath) + '\n';
    if (!bytes.startsWith(expected))
        return std::nullopt;
    QHash<QString, QString> machines;
    qsizetype start = expected.size();
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            machines.insert(QString::fromUtf8(line.first(tab)),
                            QString::fromUtf8(line.sliced(tab + 1)));
        start = end + 1;
    }
    return machines;
}

Result SaveMameList(const QString& cachePath, const QString& programPath,
                    const QHash<QString, QString>& machines) {
    QByteArray bytes = kHeading.toByteArray() + '\n' + ProgramLine(programPath) + '\n';
    bytes.reserve(bytes.size() + machines.size() * 48);
    for (auto it = machines.cbegin(); it != machines.cend(); ++it) {
        QString description = it.value();
        description.replace(u'\n', u' ').replace(u'\t', u' ');
        bytes += it.key().toUtf8() + '\t' + description.toUtf8() + '\n';
    }
    return ReplaceFileAtomically(cachePath, bytes);
}

} // namespace zarvel
