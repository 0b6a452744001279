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
    return ini.dir().filePath(ini.completeBaseName() + QStringLiteral(".recovery"));
}

Result KeepForRecovery(const QString& iniFilePath, const std::function<Result(Settings&)>& write) {
    const QString recovery = RecoveryFilePath(iniFilePath);
    const FileRead read = ReadRegularFile(iniFilePath);
    const QByteArray bytes = read.outcome == FileRead::Outcome::Read ? read.bytes : QByteArray();
    if (Result copied = ReplaceFileAtomically(recovery, bytes); !copied)
        return copied;
    Settings settings(recovery);
    return write(settings);
}

Result RestoreFromRecovery(IniFile& file) {
    const QString recovery = RecoveryFilePath(file.path());
    const FileRead read = ReadRegularFile(recovery);
    if (read.outcome != FileRead::Outcome::Read)
        return Result::Failure(recovery, QStringLiteral("It could not be read."));
    WriteResult refusal;
    if (file.HoldLock(&refusal) != IniFile::LockAttempt::Held)
        return refusal.ok ? Result::Failure(file.path(), IniFile::kLockedTooLong) : refusal;
    Result replaced = ReplaceFileAtomically(file.path(), read.bytes);
    file.ReleaseHeldLock();
    if (replaced)
        QFile::remove(recovery);
    return replaced;
}

} // namespace zarvel
