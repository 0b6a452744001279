/*
 * Keeps a session's writes in a copy beside the settings file. KeepForRecovery reads the file
 * once, stores those bytes as base and as recovery copy, then runs the callback on the latter;
 * DiscardRecovery removes both.
 */
#include "recovery_file.h"

#include "ini_file.h"
#include "settings.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zarvel {

QString RecoveryFilePath(const QString& iniFilePath) {
    const QFileInfo ini(iniFilePath);
    // Only the last suffix is dropped: "a.b.INI" gives "a.b.recovery".
    return ini.dir().filePath(ini.completeBaseName() + QStringLiteral(".recovery"));
}

QString RecoveryBasePath(const QString& iniFilePath) {
    return RecoveryFilePath(iniFilePath) + QStringLiteral("-base");
}

Result KeepForRecovery(const QString& iniFilePath, const std::function<Result(Settings&)>& write) {
    const QString recovery = RecoveryFilePath(iniFilePath);
    const FileRead read = ReadRegularFile(iniFilePath);
    // Any outcome but Read gives empty bytes, so both copies then start empty.
    const QByteArray bytes = read.outcome == FileRead::Outcome::Read ? read.bytes : QByteArray();
    // A recovery file left from an earlier session is not replaced: its
    // changes were never brought back, and this session's go over them.
    const bool earlier = QFileInfo::exists(recovery);
    if (!earlier) {
        if (Result based = ReplaceFileAtomically(RecoveryBasePath(iniFilePath), bytes); !based)
            return based;
        if (Result copied = ReplaceFileAtomically(recovery, bytes); !copied)
            return copied;
    }
    Settings settings(recovery);
    return write(settings);
}

void DiscardRecovery(const QString& iniFilePath) {
    // The recovery file goes first: a base left alone does not count as an earlier session.
    QFile::remove(RecoveryFilePath(iniFilePath));
    QFile::remove(RecoveryBasePath(iniFilePath));
}

} // namespace zarvel
